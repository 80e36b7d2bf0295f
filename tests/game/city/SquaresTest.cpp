/*
 * Plays the city in a launched runtime and checks how its ground grows square by square, how the
 * camera frames it and how unusual saved records load. A test enters a city from a record, feeds
 * keys, taps or pointer moves, lets frames or seconds pass, and then reads the scene's singletons
 * and the saved data. Feeding input changes nothing by itself, so the frames run after it are part
 * of each step. Tests that go through several cities restart the runtime between them, and set the
 * window's size before entering, because the opening view depends on it.
 */
#include "content/models/city/CityModels.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleGridData.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/core/flow/CameraManager.h"
#include "support/CityTest.h"

#include <map>

using namespace engine;

namespace {

using SquaresTest = CityTest;

// Looks the instance up on every call, so it follows the new scene after a relaunch. It is
// dereferenced unchecked: enter a city first.
PrefabSpawner& Spawner() {
    return *PrefabSpawner::Instance;
}

// Indices follow the order in which squares were laid, and must be below the count of spawned
// squares. Callers multiply the result by (1, 0, 1) where height doesn't matter.
Vec3 SquareAt(int index) {
    return Spawner().spawnedPrefabs[index]->Position();
}

// Feeds whole key presses without running a frame between them, so the squares appear only when
// the caller runs frames afterwards.
void AddSquares(int count) {
    Input::SetDevKeys(true);
    for (int i = 0; i < count; ++i) {
        Input::FeedKey(Key::Z, true);
        Input::FeedKey(Key::Z, false);
    }
}

/// Every placed building at the top of its level.
void RaiseEveryBuilding() {
    PlacementSystem& placement = *PlacementSystem::Instance;
    // The count is read again on each turn, so a building added while others are raised would be
    // covered too. The level is also read afresh after each raise, and a building already at its
    // top is left alone.
    for (int i = 0; i < placement.placedObjectClass.Count(); ++i) {
        const Building& building = *placement.placedObjectClass[i].PlacedObject;
        while (placement.placedObjectClass[i].BuildingLevel < building.TopLevel()) placement.RaiseLevel(i);
    }
}

// The four squares form a block with a side of two, 4 units from centre to centre. The tile waits
// at (4, 0, 4), right of square 3, which is where the fifth square will go.
TEST_F(SquaresTest, ANewCityLaysFourSquaresWithTheTileNextOnTheSpiral) {
    EnterCity();
    ASSERT_EQ(Spawner().spawnedPrefabs.Count(), 4);
    const Vec3 places[] = {{0, 0, 0}, {-4, 0, 0}, {-4, 0, 4}, {0, 0, 4}};
    for (int i = 0; i < 4; ++i) EXPECT_THAT(SquareAt(i) * Vec3(1, 0, 1), IsNear(places[i])) << i;
    EXPECT_THAT(Spawner().gridNewAreaObject->Position() * Vec3(1, 0, 1), IsNear({4, 0, 4}));
    // Neighbours share no border: square 0's left one is square 1's right one.
    EXPECT_FALSE(Spawner().spawnedPrefabs[0]->LeftEdge->IsActiveSelf());
    EXPECT_FALSE(Spawner().spawnedPrefabs[1]->RightEdge->IsActiveSelf());
    // Square 3 adjoins square 0 at z 4, but nothing lies at z -4, so the bottom fence stays.
    EXPECT_TRUE(Spawner().spawnedPrefabs[0]->BottomEdge->IsActiveSelf());
}

TEST_F(SquaresTest, PostsStandAlongTheOuterFenceAndNoneInsideJoinedSquares) {
    for (const int squares : {4, 14}) {
        EnterCity(WithSquares(squares));
        RunFrames(2);
        // Each corner of a square, with the squares that meet there and whether any of their posts stands on it.
        struct Corner {
            int squares = 0;
            bool post = false;
        };
        // Keyed by whole x and z, so corners of adjoining squares fall on one entry even if their
        // floats differ slightly. Four squares in a block give nine entries: one shared by four
        // squares, four shared by two, and four belonging to one.
        std::map<std::pair<int, int>, Corner> corners;
        for (const Ref<Square>& square : Spawner().spawnedPrefabs) {
            for (const Ref<PillarChecker>& pillars : square->Pillars) {
                const Vec3 at = pillars->Object().Position();
                Corner& corner = corners[{int(std::round(at.x)), int(std::round(at.z))}];
                ++corner.squares;
                // One standing post from any of the squares that meet here is enough, since
                // neighbours may leave it to each other.
                corner.post |= pillars->FirstPillar->IsActive() || pillars->SecondPillar->IsActive();
            }
        }
        int inside = 0, outside = 0;
        for (const auto& [at, corner] : corners) {
            // Four squares around a corner put it inside the city, one makes it an outer corner.
            // Corners shared by two or three squares are not judged.
            if (corner.squares == 4) {
                ++inside;
                EXPECT_FALSE(corner.post) << squares << " squares, at " << at.first << ", " << at.second;
            } else if (corner.squares == 1) {
                ++outside;
                EXPECT_TRUE(corner.post) << squares << " squares, at " << at.first << ", " << at.second;
            }
        }
        // Without these counts the test would pass on an empty map, having compared nothing.
        EXPECT_GT(inside, 0) << squares;
        EXPECT_GE(outside, 4) << squares;
        runtime->Quit();
        Relaunch();
    }
}

TEST_F(SquaresTest, SquaresAddedOneByOneFillTheCityAndTheSixteenthOpensTheMessage) {
    EnterCity();
    // A new city has 4 squares, so the first key press makes 5 and the twelfth makes 16. Checking
    // the saved count after every press shows at which square the growth stopped.
    for (int count = 5; count <= 16; ++count) {
        AddSquares(1);
        RunFrames(2);
        ASSERT_EQ(Data().SpawnedSquareCount, count);
    }
    RunSeconds(1.5f);
    EXPECT_TRUE(IdleCanvas::Instance->MaxLevelMessagePanel->IsActive());
    const Vec3 tile = Spawner().gridNewAreaObject->Position();
    // The gate of a full city straddles two squares: one unitDistance to the right of square 5,
    // and midway in z between squares 4 and 5. Square 4's right fence is therefore open.
    EXPECT_FLOAT_EQ(tile.x, SquareAt(5).x + Spawner().unitDistance);
    EXPECT_FLOAT_EQ(tile.z, (SquareAt(4).z + SquareAt(5).z) / 2);
    EXPECT_TRUE(Spawner().gridNewAreaObject->LastGateObject->IsActiveSelf());
    EXPECT_FALSE(Spawner().spawnedPrefabs[4]->RightEdge->IsActiveSelf());

    // A building below its top: the tile shows the levels panel, once the view is back from its glide.
    Tap("Continue");
    ASSERT_TRUE(RunUntil([] { return !CameraControlMovement::Instance->IsGliding(); }, 2));
    // The tile's world position was read before the glide, but its place on the screen must be
    // worked out now, after the view has come to rest.
    TapAt(ScreenOf(tile + Vec3(0, 0.5f, 0)));
    EXPECT_TRUE(IdleCanvas::Instance->BuildingLevelsPanel->IsActive());
    EXPECT_TRUE(Shows("Lvl 1"));
}

TEST_F(SquaresTest, AFullCityWithEveryBuildingAtItsTopOpensTheSecondCityOnce) {
    EnterCity(WithSquares(16));
    RaiseEveryBuilding();
    const Vec3 tile = Spawner().gridNewAreaObject->Position();
    TapAt(ScreenOf(tile + Vec3(0, 0.5f, 0)));
    RunSeconds(0.5f);
    // The tap has already started the unlock. A second run would lay another four squares and
    // place another headquarters, which the counts below would show.
    Spawner().StartNewThemeCityUnlock();  // As a building's level-up would, while the first runs.
    ASSERT_TRUE(RunUntil([] { return !Spawner().IsUnlocking(); }, 5));
    RunSeconds(2.5f);
    // The 16 squares of the full city and the first four of the next.
    EXPECT_EQ(Data().SpawnedSquareCount, 20);
    ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
    const PlacedObjectClass& second = Placement().placedObjectClass[1];
    EXPECT_EQ(second.BuildingName, "Headquarter(Clone)0");
    EXPECT_EQ(second.PlacedObjectThemeType, ThemeType::UmbraCity);
    // Cells are half a unit wide, so 40 cells along x are the 20 units between the two cities.
    EXPECT_EQ(Data().PlacementData.back().occupiedPositions[0], Data().HeadquarterInitialPos[0] + Int3(40, 0, 0));
    EXPECT_GT(Kind(BuildingType::BuildersHut).Count, 1) << "the second city's first buildings";
    EXPECT_TRUE(IdleCanvas::Instance->NewCityUnlockPanel->IsActive());
    // The new squares lie within one square's width, 4 units, of the second city's x of 20; the
    // extra 0.01 absorbs float error.
    for (int i = 16; i < 20; ++i) EXPECT_NEAR(SquareAt(i).x, 20, 4.01f) << i;
}

TEST_F(SquaresTest, AFullCityIsEnteredWithItsGateAndItsHeadquartersInSightInEveryWindow) {
    const auto inSight = [](Vec3 world) {
        const Vec2 point = ScreenOf(world);
        return point.x > 0 && point.x < Screen::Width() && point.y > 0 && point.y < Screen::Height();
    };
    for (const Int2& size : {Int2(540, 960), Int2(540, 1200), Int2(768, 1024)}) {
        Screen::SetSize(size);
        // The first window enters the city from a record, the later ones reboot and return to that
        // same city. The size with height 960 must therefore stay first in the list and be the
        // only one of that height.
        if (size.y == 960) {
            EnterCity(WithSquares(16));
        } else {
            Reboot();
            ReturnToCity();
        }
        const Square& tile = *Spawner().gridNewAreaObject;
        ASSERT_TRUE(tile.LastGateObject->IsActive());
        EXPECT_TRUE(inSight(tile.LastGateObject->Position())) << size.x << "x" << size.y;
        EXPECT_TRUE(inSight(Placed(0).Position())) << size.x << "x" << size.y;
    }
}

// Drops the depth that the camera returns as the third component.
Vec2 PixelOf(Vec3 world) {
    return Vec2(Camera::Main()->WorldToScreenPoint(world));
}

/// Whether a point of the world shows between the bars of coins and buttons, clear of the window's sides.
bool BetweenTheBars(Vec3 world) {
    // Working in shares of the window lets one set of limits serve every size: at 540x960, x must
    // lie between 43.2 and 496.8 and y between 144 and 816. The vertical margins are equal, so it
    // makes no difference from which end rows are counted.
    const Vec2 at = PixelOf(world) / Vec2(Screen::Width(), Screen::Height());
    return at.x > 0.08f && at.x < 0.92f && at.y > 0.15f && at.y < 0.85f;
}

/// How far the top edge of the tile's sign stands from the window's top, as a share of its height.
float SignFromTheTop(const Square& tile) {
    // Projects points 60 units above and below the sign's centre in its own space; comparing them
    // tells which way y runs. In a window 960 high, a top of 800 over a bottom of 700 means y
    // grows upwards and leaves 160 pixels, a share of about 0.17. A top of 160 and a bottom of 260
    // give the same share.
    const float top = PixelOf(tile.Sign->ToWorld({0, 60, 0})).y;
    const float bottom = PixelOf(tile.Sign->ToWorld({0, -60, 0})).y;
    // The canvas's own up is the screen's up, whichever way the screen's rows are counted.
    return (top > bottom ? Screen::Height() - top : top) / Screen::Height();
}

TEST_F(SquaresTest, ACityOpensOnItsHallAndTheTileWithTheSignClearOfTheBarInEveryWindow) {
    // The first city as its tutorial leaves it, a city past the third turn of the spiral, and a full one's gate.
    bool booted = false;
    for (const int squares : {4, 11, 16}) {
        for (const Int2& size : {Int2(540, 960), Int2(540, 1200), Int2(768, 1024)}) {
            const std::string what = fmt::format("{} squares at {}x{}", squares, size.x, size.y);
            // Yields the old value while setting the flag, so the first round skips the restart
            // and each later one, across both loops, quits and relaunches.
            if (std::exchange(booted, true)) {
                runtime->Quit();
                Relaunch();
            }
            Screen::SetSize(size);
            EnterCity(WithSquares(squares));
            const Square& tile = *Spawner().gridNewAreaObject;
            EXPECT_TRUE(BetweenTheBars(tile.Position())) << what;
            EXPECT_TRUE(BetweenTheBars(Placed(0).Position())) << what;
            ASSERT_TRUE(tile.Sign->IsActive()) << what;
            // At a height of 960 this asks for more than 115.2 pixels above the sign, at 1200 for
            // more than 144.
            EXPECT_GT(SignFromTheTop(tile), 0.12f) << what;
        }
    }
}

TEST_F(SquaresTest, AFinishedUpgradeGlidesToTheTileAndTheBuildingWhichTakesATapOnlyOnceTheViewRests) {
    struct Case {
        int squares;
        Int2 window;
    };
    // Beside the first squares, beyond the third turn of the spiral, and the turned gate of a full city.
    const Case cases[] = {{5, {540, 960}}, {5, {768, 1024}}, {11, {540, 1200}}, {16, {768, 1024}}, {16, {540, 1200}}};
    bool booted = false;
    for (const Case& c : cases) {
        const std::string what = fmt::format("{} squares at {}x{}", c.squares, c.window.x, c.window.y);
        if (std::exchange(booted, true)) {
            runtime->Quit();
            Relaunch();
        }
        Screen::SetSize(c.window);
        GameData record = WithSquares(c.squares);
        // Appended at the end, so placements already in the record keep their indices and
        // Placed(0) is not the hut unless the record was empty.
        record.PlacementData.push_back(
            {IdleGridData::CalculatePositions(HutCell, models::city::Footprint(BuildingType::BuildersHut)),
             BuildingType::BuildersHut, ThemeType::NormalCity, 1, "BuildersHut(Clone)0"});
        EnterCity(record);
        TapBuilding(Placed(0));
        Tap("UpgradeBuilding");
        // Moves the clock instead of running frames, so the upgrade's time passes at once; the two
        // frames let the city notice before Finish is tapped.
        Clock::Shift(86400);
        RunFrames(2);
        // Where the building's controls stand while it upgrades, which a later upgrade shows again.
        const Vec3 timer = Placed(0).TimerObject->Position(), skip = Placed(0).RewardTimerButton->Position();
        Tap("Finish");
        ASSERT_TRUE(RunUntil([] { return CameraControlMovement::Instance->IsGliding(); }, 1)) << what;
        // Lands the next taps in the middle of the glide. If a glide ever took less than this, the
        // taps would reach a resting view and the two checks below would fail.
        RunSeconds(0.5f);
        const Square& tile = *Spawner().gridNewAreaObject;
        // Projects the tile anew on each call, because the view moves between the first tap and
        // the second.
        const auto tapTile = [&] { TapAt(ScreenOf(tile.Position() + Vec3(0, 0.5f, 0))); };
        // Either panel counts: a full city with a building below its top shows the levels, a city
        // with room to grow shows the mission.
        const auto opened = [] {
            const IdleCanvas& hud = *IdleCanvas::Instance;
            return hud.SpecialMissionPanel->Object().IsActive() || hud.BuildingLevelsPanel->IsActive();
        };
        tapTile();
        EXPECT_FALSE(opened()) << "a tap while the view glides, " << what;
        TapBuilding(Placed(0));
        // An index of -1 means that no building has been picked for the panel.
        EXPECT_EQ(BuildingStatsPanel::Instance->index, -1) << "a tap on a building while the view glides, " << what;

        ASSERT_TRUE(RunUntil([] { return !CameraControlMovement::Instance->IsGliding(); }, 2)) << what;
        // The tile, with the building that was upgraded still whole in sight, its controls too.
        for (const Vec3& point : {tile.Position(), Placed(0).Position(), timer, skip})
            EXPECT_TRUE(BetweenTheBars(point)) << what;
        RunSeconds(1);
        tapTile();
        EXPECT_TRUE(opened()) << what;
    }
}

TEST_F(SquaresTest, ACityEnteredAfterAWonMissionRevealsOneMoreSquare) {
    BootToMenu(Opened());
    ClearTheMenu();
    // The flag asks the city to reveal a square on entry, so the count goes from 4 to 5 with no
    // key or tap.
    Game().LoadIdle(true);  // As the win screen of a special mission does.
    ASSERT_TRUE(RunUntil([] { return Data().SpawnedSquareCount == 5; }, 5));
    EXPECT_EQ(Spawner().spawnedPrefabs.Count(), 5);
    // The spot where the tile stood while the city had four squares.
    EXPECT_THAT(SquareAt(4) * Vec3(1, 0, 1), IsNear({4, 0, 4}));
    RunSeconds(1);
    EXPECT_FALSE(CameraManager::Instance().TutorialBuildingCam->Object().IsActive()) << "the view comes back";
    // To the tile's next spot, the way on, with the main hall in sight too, both between the bars of the window.
    ASSERT_TRUE(RunUntil([] { return !CameraControlMovement::Instance->IsGliding(); }, 2));
    for (const Vec3 ground : {Spawner().gridNewAreaObject->Position(), Placed(0).Position()}) {
        const Vec2 at = ScreenOf(ground) / Vec2(Screen::Width(), Screen::Height());
        EXPECT_GT(at.x, 0.08f);
        EXPECT_LT(at.x, 0.92f);
        EXPECT_GT(at.y, 0.15f);
        EXPECT_LT(at.y, 0.85f);
    }
}

TEST_F(SquaresTest, ADragThatStartsOnTheTilePansTheViewAndOnlyATapOpensTheMission) {
    EnterCity();
    const Vec2 tile = ScreenOf(Spawner().gridNewAreaObject->Position() + Vec3(0, 0.5f, 0));
    const SceneObject& view = CameraControlMovement::Instance->virtualCamera->Object();
    const Vec3 before = view.Position();
    Input::FeedPointerButton(tile, true);
    RunFrames();
    // Ten moves of 20 pixels, each seen by a frame, end 200 pixels from the start. The release
    // comes at that same point, so it adds no movement of its own.
    for (int step = 1; step <= 10; ++step) {
        Input::FeedPointerMove(tile + Vec2(0, 20.0f * float(step)));
        RunFrames();
    }
    Input::FeedPointerButton(tile + Vec2(0, 200), false);
    RunFrames(2);
    EXPECT_GT(glm::distance(view.Position(), before), 0.5f) << "the view follows the finger";
    EXPECT_FALSE(IdleCanvas::Instance->SpecialMissionPanel->Object().IsActive());

    // The drag has moved the view, so the pixel used at its start no longer shows the tile and has
    // to be found again.
    TapAt(ScreenOf(Spawner().gridNewAreaObject->Position() + Vec3(0, 0.5f, 0)));
    EXPECT_TRUE(IdleCanvas::Instance->SpecialMissionPanel->Object().IsActive());
}

TEST_F(SquaresTest, AReloadedCityOfTwentySquaresHasItsPassageAndThePlacedSpots) {
    EnterCity(WithSquares(21));
    ASSERT_EQ(Spawner().spawnedPrefabs.Count(), 21);
    // Indices 16 to 19 are the second city's first squares. These two open to the left, towards
    // the first city, and form the passage.
    EXPECT_FALSE(Spawner().spawnedPrefabs[17]->LeftEdge->IsActiveSelf());
    EXPECT_FALSE(Spawner().spawnedPrefabs[18]->LeftEdge->IsActiveSelf());
    // Square 20 is the first one past those four, and takes the first spot of the first list
    // instead of one worked out from the spiral.
    const Ref<SceneObject> spot = Spawner().CityTransformOrderList[0].Transforms[0];
    EXPECT_FLOAT_EQ(SquareAt(20).x, spot->Position().x);
    EXPECT_FLOAT_EQ(SquareAt(20).z, spot->Position().z);
    const auto bridges = [] {
        int shown = 0;
        for (const Ref<Square>& tile : FindAll<Square>())
            shown += tile->GateBridgeObject && tile->GateBridgeObject->IsActive();
        return shown;
    };
    EXPECT_EQ(bridges(), 1);
    // Only the tile that still leads on asks for a tap.
    for (const Ref<Square>& tile : FindAll<Square>()) {
        // Tiles without a sign are passed over. For the rest the check works both ways: the
        // current tile's sign must show and any other must be hidden.
        if (tile->Sign) {
            EXPECT_EQ(tile->Sign->IsActive(), tile == Spawner().gridNewAreaObject);
        }
    }
}

TEST_F(SquaresTest, TheLastCityFullDoesNothingMore) {
    EnterCity(WithSquares(32));
    EXPECT_EQ(Spawner().spawnedPrefabs.Count(), 32);
    // Counted before the extra square and the unlock are tried, so that a building added by either
    // would show.
    const int standing = Placement().placedObjectClass.Count();
    AddSquares(1);
    RunFrames(2);
    EXPECT_EQ(Data().SpawnedSquareCount, 32);
    RaiseEveryBuilding();
    Spawner().StartNewThemeCityUnlock();
    RunSeconds(3);
    EXPECT_EQ(Data().SpawnedSquareCount, 32);
    EXPECT_EQ(Placement().placedObjectClass.Count(), standing);
    EXPECT_FALSE(Spawner().gridNewAreaObject->Sign->IsActive()) << "a sign that asks for a tap which leads nowhere";
}

// As a hand-edited save had it: a count of squares past any city, headquarters without cells or a level, buildings
// without cells or on another's, and levels past the top.
TEST_F(SquaresTest, ADamagedCityKeepsEveryBuildingThatHasAPlaceAndEachOpenCityItsHeadquarters) {
    GameData record = Opened();
    record.SpawnedSquareCount = 100000;
    // The mine takes cells (-6, 0, 10) and (-6, 0, 11). Hut2 claims the second of these, while
    // Hut4 at (-2, 0, 10) overlaps nothing.
    const Int3 mine{-6, 0, 10}, beside{-2, 0, 10};
    record.PlacementData = {{{}, BuildingType::Headquarter, ThemeType::NormalCity, 2147483647, ""},
                            {{mine, mine + Int3(0, 0, 1)}, BuildingType::GoldMine, ThemeType::NormalCity, 999, "Mine1"},
                            {{mine + Int3(0, 0, 1)}, BuildingType::BuildersHut, ThemeType::NormalCity, 1, "Hut2"},
                            {{}, BuildingType::Science, ThemeType::NormalCity, 1, "Lab3"},
                            {{beside}, BuildingType::BuildersHut, ThemeType::NormalCity, -5, "Hut4"}};
    EnterCity(record);

    // The count of 100000 is brought down to 32, two full cities of 16.
    EXPECT_EQ(Data().SpawnedSquareCount, 32);
    EXPECT_EQ(Spawner().spawnedPrefabs.Count(), 32);
    const auto names = [] {
        List<std::string> standing;
        for (const PlacedObjectClass& placed : Placement().placedObjectClass) standing.push_back(placed.BuildingName);
        return standing;
    };
    // Hut2 falls away for its taken cell and Lab3 for having none. The second city had no
    // headquarters in the record, so one is added at the front, which moves the first city's to
    // index 1.
    EXPECT_THAT(names(), testing::ElementsAre("Headquarter(Clone)0", "Headquarter(Clone)", "Mine1", "Hut4"));
    const PlacementData& first = Data().PlacementData[1];
    EXPECT_EQ(first.occupiedPositions, Data().HeadquarterInitialPos);
    EXPECT_EQ(Data().PlacementData[0].occupiedPositions[0], Data().HeadquarterInitialPos[0] + Int3(40, 0, 0));
    for (int i = 0; i < Placement().placedObjectClass.Count(); ++i) {
        const PlacedObjectClass& placed = Placement().placedObjectClass[i];
        // These two were saved with levels past their top and are held to it. The added
        // headquarters start at 1, and Hut4 is lifted there from -5.
        const bool top = placed.BuildingName == "Headquarter(Clone)" || placed.BuildingName == "Mine1";
        EXPECT_EQ(placed.BuildingLevel, top ? placed.PlacedObject->TopLevel() : 1) << placed.BuildingName;
    }
    EXPECT_TRUE(Placed(1).Object().IsActive()) << "the first city's headquarters stand";
}

TEST_F(SquaresTest, AHeldFingerPansOnlyPastItsThresholdAndTheViewStaysNearTheCity) {
    EnterCity();
    CameraControlMovement& camera = *CameraControlMovement::Instance;
    SceneObject& view = camera.virtualCamera->Object();
    const Vec3 start = view.Position();
    const Vec2 from{270, 300};
    Input::FeedPointerButton(from, true);
    RunFrames(2);
    // Held 15 pixels from where it went down, the finger moves nothing; at 25 the view follows, so
    // the threshold lies between the two.
    Input::FeedPointerMove(from + Vec2(15, 0));
    RunFrames(2);
    EXPECT_THAT(view.Position(), IsNear(start));
    Input::FeedPointerMove(from + Vec2(25, 0));
    RunFrames(2);
    EXPECT_FALSE(glm::distance(view.Position(), start) < 0.01f);
    EXPECT_FLOAT_EQ(view.Position().y, start.y);
    // The last move reaches 25 + 60 * 40 = 2425 pixels, where the finger is then lifted. That is
    // far more than the city's width needs, so the view has to be stopped by its bounds.
    for (int step = 1; step <= 40; ++step) {
        Input::FeedPointerMove(from + Vec2(25 + 60 * step, 0));
        RunFrames();
    }
    Input::FeedPointerButton(from + Vec2(2425, 0), false);
    RunFrames(2);
    // The view may pass the corner markers by 4 units; 0.01 more allows for float error.
    EXPECT_GE(view.Position().x, camera.BottomLeft->Position().x - 4 - 0.01f);
    EXPECT_LE(view.Position().x, camera.TopRight->Position().x + 4 + 0.01f);
    EXPECT_FLOAT_EQ(view.Position().y, start.y);
    EXPECT_EQ(Placement().placedObjectClass[0].PlacedObject->Object().IsActive(), true) << "a drag lifts nothing";

    // Fifty notches each way are meant to overshoot both ends of the zoom, so the lens must be
    // held at its limits.
    for (const float notches : {-50.0f, 50.0f}) {
        Input::FeedWheel(notches);
        RunFrames(2);
        EXPECT_GE(camera.LensValue(), camera.MinZoom());
        EXPECT_LE(camera.LensValue(), camera.MaxZoom());
    }
}

}  // namespace
