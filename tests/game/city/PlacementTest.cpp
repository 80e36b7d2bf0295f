/*
 * Plays the city's building placement as a player would, with taps, drags and simulated frames,
 * and checks what comes of it in the places that must agree: the placed objects, the map of taken
 * cells, the saved records and the counts still free to place. Most tests enter a city, put the
 * Builder's Hut on `HutCell`, and then move it, leave, or reboot and return. Placed index 0 is the
 * headquarters and index 1 the first hut, an order the tests lean on throughout. Input takes
 * effect over frames, so a gesture is followed by a run of frames before its result is read.
 */
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/city/BuildingButton.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/GridInputManager.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleGridData.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/city/RewardSystem.h"
#include "game/city/Square.h"
#include "support/CityTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using PlacementTest = CityTest;

// `ElementsAre` checks the order too. A 2 by 3 footprint from (4, 0, 7) takes x 4 and 5 and z 7 to
// 9, with z running fastest. The origin therefore comes first, which is why other tests find a
// building's cell at `occupiedPositions[0]`.
TEST(CellMapTest, AFootprintRunsAlongXThenZFromItsOrigin) {
    EXPECT_THAT(IdleGridData::CalculatePositions({4, 0, 7}, {2, 3}),
                ElementsAre(Int3(4, 0, 7), Int3(4, 0, 8), Int3(4, 0, 9), Int3(5, 0, 7), Int3(5, 0, 8), Int3(5, 0, 9)));
}

TEST_F(PlacementTest, ANewCityHasItsHeadquartersAloneOnItsCellsAndOneHutToPlace) {
    EnterCity();
    ASSERT_EQ(Placement().placedObjectClass.Count(), 1);
    const PlacedObjectClass& headquarters = Placement().placedObjectClass[0];
    EXPECT_EQ(headquarters.BuildingName, "Headquarter(Clone)");
    EXPECT_EQ(headquarters.BuildingLevel, 1);
    for (const Int3& cell : Data().HeadquarterInitialPos)
        EXPECT_TRUE(Placement().BuildingData.placedObjects.contains(cell));
    // The loop shows that every headquarters cell is taken; the equal sizes show that no other
    // cell is.
    EXPECT_EQ(Placement().BuildingData.placedObjects.size(), Data().HeadquarterInitialPos.size());
    EXPECT_EQ(PrefabSpawner::Instance->spawnedPrefabs.Count(), 4);
    EXPECT_EQ(Kind(BuildingType::BuildersHut).Count, 1);
    EXPECT_EQ(Kind(BuildingType::DiamondMine).Count, 0);
    EXPECT_TRUE(Shows("1"));  // The badge.

    // In the menu the hall's card says that it stands, with no price or count as if it were free to place.
    Tap("BuildMenu");
    // Waits out the menu's slide, with a little to spare, before its cards are read.
    RunSeconds(IdleCanvas::SlideSeconds + 0.2f);
    const auto card = [](BuildingType kind) -> const BuildingButton& {
        // Dereferenced twice, once for what `Find` gives and once for the `Ref`, so the kind asked
        // for must have a button in the menu.
        return **IdleCanvas::Instance->BuildingButtons.Find(
            [kind](const Ref<BuildingButton>& button) { return button->BuildingType == kind; });
    };
    EXPECT_EQ(card(BuildingType::Headquarter).BuildingCostAmountText->text, "PLACED");
    EXPECT_EQ(card(BuildingType::Headquarter).BuildingAmountText->text, "");
    EXPECT_EQ(card(BuildingType::GoldMine).BuildingCostAmountText->text,
              fmt::format("{}", Kind(BuildingType::GoldMine).BuildingCostAmount));
    // A kind not yet granted still shows its price, beside a count of zero.
    EXPECT_EQ(card(BuildingType::GoldMine).BuildingAmountText->text, "x0");
}

// One placement has to show up everywhere at once: the object, the coins, the counts and the
// record. The price is read from the database, so a change of price does not break the test.
TEST_F(PlacementTest, AHutIsPlacedWhereTheFingerLeftTheGhostAndPaidForAndItsGoldMineGranted) {
    EnterCity(Opened(1000));
    Build(BuildingType::BuildersHut, HutCell);
    ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
    const Building& hut = Placed(1);
    EXPECT_THAT(hut.Position(), IsNear(Placement().CellToWorld(HutCell)));
    EXPECT_EQ(hut.BuildingName, "BuildersHut(Clone)0");
    EXPECT_EQ(Data().Coins, 1000 - int(Kind(BuildingType::BuildersHut).BuildingCostAmount));
    // Expected at 1 while two objects stand and two records are kept, so this number is not the
    // length of either list.
    EXPECT_EQ(Data().buildingCount, 1);
    EXPECT_EQ(Kind(BuildingType::BuildersHut).Count, 0);
    // Placing the hut uses up its own grant, 1 to 0, and brings the grant of one gold mine, 0 to
    // 1.
    EXPECT_EQ(Kind(BuildingType::GoldMine).Count, 1);
    ASSERT_EQ(Data().PlacementData.Count(), 2);
    EXPECT_EQ(Data().PlacementData[1].occupiedPositions[0], HutCell);
    EXPECT_FALSE(PreivewSystem::Instance->previewObject);
}

// The record is checked twice, straight after the reboot and again once the city has rebuilt its
// buildings from it. The counts must come back as they were: a hut that was granted anew would
// read 1, and a mine granted a second time would read 2.
TEST_F(PlacementTest, GrantedBuildingsAndPlacedOnesOutliveAClosedGame) {
    EnterCity();
    Build(BuildingType::BuildersHut, HutCell);
    Data().SaveData();
    Reboot();
    EXPECT_EQ(Data().PlacementData.Count(), 2);
    ReturnToCity();
    EXPECT_EQ(Placement().placedObjectClass.Count(), 2);
    EXPECT_EQ(Kind(BuildingType::BuildersHut).Count, 0);
    EXPECT_EQ(Kind(BuildingType::GoldMine).Count, 1);
}

// With no coins and no hut both reasons hold, and the missing hut is the one named. The coins are
// raised only to pay for the hut and then emptied again, which leaves the lack of coins as the
// reason to show.
TEST_F(PlacementTest, TheMainHallsGreyUpgradeSaysWhatItWaitsFor) {
    EnterCity(Opened(0));
    TapBuilding(Placed(0));
    const BuildingStatsPanel& panel = *BuildingStatsPanel::Instance;
    ASSERT_EQ(panel.index, 0);
    EXPECT_FALSE(panel.UpgradeButton->interactable);
    EXPECT_EQ(panel.UpgradeBlockedText->text, "Build a Builder's Hut to start upgrades");
    Tap("Close");
    Data().Coins = 1000;
    Build(BuildingType::BuildersHut, HutCell);
    Data().Coins = 0;
    TapBuilding(Placed(0));
    RunFrames(1);
    EXPECT_EQ(panel.UpgradeBlockedText->text, "Not enough coins");
}

// A refused placement must change nothing: the placed list stays at one and the hut's grant is not
// spent. The same ghost is then taken to a free cell without going back to the menu.
TEST_F(PlacementTest, AGhostOverTakenCellsTurnsRedAndItsPlaceSaysWhyAndKeepsItInHand) {
    EnterCity();
    Tap("BuildMenu");
    Tap("BuildBuilder's Hut");
    TapCell(Data().HeadquarterInitialPos[0]);
    const PreivewSystem& preview = *PreivewSystem::Instance;
    ASSERT_TRUE(preview.previewObject);
    EXPECT_EQ(preview.previewMaterialsInstance->color, PreivewSystem::DoesNotFit);
    Tap("PlaceHere");
    EXPECT_TRUE(preview.previewObject) << "still in hand";
    EXPECT_EQ(Placement().placedObjectClass.Count(), 1);
    EXPECT_EQ(Kind(BuildingType::BuildersHut).Count, 1);
    EXPECT_TRUE(IdleCanvas::Instance->CantPlaceNotificationObject->IsActive());
    EXPECT_EQ(IdleCanvas::Instance->CantPlaceText->text, IdleCanvas::SpotTaken);

    TapCell(HutCell);
    EXPECT_EQ(preview.previewMaterialsInstance->color, PreivewSystem::Fits);
    Tap("PlaceHere");
    ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
    EXPECT_THAT(Placed(1).Position(), IsNear(Placement().CellToWorld(HutCell)));
}

TEST_F(PlacementTest, AGhostPutDownFollowsATapOnFreeGroundOrADragAndItsControlsPlaceItWhereItRests) {
    EnterCity();
    Tap("BuildMenu");
    Tap("BuildBuilder's Hut");
    constexpr Int3 Free{-11, 0, 2};  // Clear of the controls over the hut's cell, and theirs of it.
    TapCell(Free);
    const PreivewSystem& preview = *PreivewSystem::Instance;
    ASSERT_TRUE(FindsReachable("PlaceHere"));
    TapCell(HutCell);
    // The product drops the ghost's height, so only its place on the ground is compared.
    EXPECT_THAT(preview.previewObject->Position() * Vec3(1, 0, 1), IsNear(Placement().CellToWorld(HutCell)));
    ASSERT_TRUE(FindsReachable("PlaceHere")) << "its controls come back where it is let go";

    // A drag from where it rests carries it along, and lets it go at the end.
    Input::FeedPointerButton(ScreenOf(OnCell(HutCell)), true);
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
        // Ten even steps with a frame after each, the first a tenth of the way and the last
        // exactly on the target, so the ghost is seen to be carried and does not jump.
        Input::FeedPointerMove(glm::mix(ScreenOf(OnCell(HutCell)), ScreenOf(OnCell(Free)), float(step) / 10));
        RunFrames();
    }
    EXPECT_FALSE(FindsReachable("PlaceHere")) << "no controls while it is carried";
    Input::FeedPointerButton(ScreenOf(OnCell(Free)), false);
    RunFrames(2);
    EXPECT_THAT(preview.previewObject->Position() * Vec3(1, 0, 1), IsNear(Placement().CellToWorld(Free)));
    Tap("PlaceHere");
    ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
    EXPECT_THAT(Placed(1).Position(), IsNear(Placement().CellToWorld(Free)));
}

// Grants are compared with a list of counts taken beforehand, in which index 1 is the Builder's
// Hut and index 3 the Science Lab. Calls that match no row must leave the whole list equal. The
// Umbra row adds one to each of the two, and a grant of -1 takes the lab's one back.
TEST_F(PlacementTest, GrantsFollowTheLevelAndCityOfTheirRowsAndMayTakeAway) {
    EnterCity();
    RewardSystem& rewards = *RewardSystem::Instance;
    const auto counts = [] { return Placement().Database().Counts(); };
    const List<int> before = counts();
    rewards.LevelUpBuildersHut(2);
    rewards.LevelUpHeadquarter(1, ThemeType::NormalCity);
    EXPECT_EQ(counts(), before) << "rows of no such level";
    rewards.LevelUpHeadquarter(0, ThemeType::UmbraCity);
    EXPECT_EQ(Kind(BuildingType::BuildersHut).Count, before[1] + 1);
    EXPECT_EQ(Kind(BuildingType::Science).Count, before[3] + 1);
    rewards.AddBuildings(BuildingType::Science, -1);
    EXPECT_EQ(Kind(BuildingType::Science).Count, before[3]);
}

TEST_F(PlacementTest, TheBadgeCountsWhatMayBePlacedAndTheLevelsPanelSnapsTheMenuShut) {
    EnterCity();
    const Ref<SceneObject> badge = IdleCanvas::Instance->BuildingCountNotificationText->Object().Parent();
    EXPECT_TRUE(badge->IsActive());
    // `Kind` gives access to the database's own entry, so this write is what the badge sees on the
    // next frame.
    Kind(BuildingType::BuildersHut).Count = 0;
    RunFrames();
    EXPECT_FALSE(badge->IsActive());

    Tap("BuildMenu");
    EXPECT_TRUE(IdleCanvas::Instance->IsPanelOpen()) << "at once, before the slide ends";
    RunSeconds(0.3f);
    PrefabSpawner::Instance->ShowBuildingLevelsPanel();
    EXPECT_FALSE(IdleCanvas::Instance->IsPanelOpen());
    // Read straight after the panel opens and again half a second later. A slide still running
    // would move the menu in between; an equal height, and one equal to `startY`, shows that it
    // was stopped and shut at once.
    const Vec2 at = IdleCanvas::Instance->BuildingsPanel->Get<UiRect>()->AnchoredPosition();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(IdleCanvas::Instance->BuildingsPanel->Get<UiRect>()->AnchoredPosition().y, at.y);
    EXPECT_FLOAT_EQ(at.y, IdleCanvas::Instance->startY);
}

TEST_F(PlacementTest, ALineOfTheLevelsListOpensItsBuildingsWindowWhereverTheBuildingStands) {
    // One that a taller building hides from the view can be raised from the list alone.
    EnterCity();
    Build(BuildingType::BuildersHut, HutCell);
    PrefabSpawner::Instance->ShowBuildingLevelsPanel();
    RunFrames(2);
    const auto lines = FindAll<BuildingPanelButton>();
    // The list may hold lines that are inactive or for other buildings, so both are checked.
    const auto hut = std::ranges::find_if(lines, [](const Ref<BuildingPanelButton>& line) {
        return line->Object().IsActive() && line->BuildingType == BuildingType::BuildersHut;
    });
    ASSERT_NE(hut, lines.end());
    (*hut)->SelectBuilding();
    RunFrames(2);
    const IdleCanvas& hud = *IdleCanvas::Instance;
    EXPECT_FALSE(hud.BuildingLevelsPanel->IsActive());
    ASSERT_TRUE(hud.BuildingStatsPanel->IsActive());
    // The window's index points into the placed objects. It is checked against zero first, since a
    // negative one would read outside the list.
    const int index = BuildingStatsPanel::Instance->index;
    ASSERT_GE(index, 0);
    EXPECT_EQ(Placement().placedObjectClass[index].PlacedObjectType, BuildingType::BuildersHut);
}

// Both kinds have a count of 1 here, so the gold mine is not refused for want of a grant; what
// differs is only which building is asked for.
TEST_F(PlacementTest, WithoutAFreeBuilderOnlyTheFirstHutMayBeStarted) {
    EnterCity();
    Kind(BuildingType::GoldMine).Count = 1;
    Tap("BuildMenu");
    Tap("BuildGold Mine");
    EXPECT_FALSE(PreivewSystem::Instance->previewObject);
    EXPECT_TRUE(IdleCanvas::Instance->CantPlaceNotificationObject->IsActive());
    Tap("BuildBuilder's Hut");
    EXPECT_TRUE(PreivewSystem::Instance->previewObject);
}

TEST_F(PlacementTest, ABuildingMovedByALongPressKeepsItsRecordThroughASaveAndLandsOnlyOnFreeCells) {
    EnterCity();
    Build(BuildingType::BuildersHut, HutCell);
    const Vec3 hut = OnCell(HutCell);

    // Dropped on the headquarters it goes back where it stood.
    Move(hut, Data().HeadquarterInitialPos[5]);
    EXPECT_THAT(Placed(1).Position(), IsNear(Placement().CellToWorld(HutCell)));
    EXPECT_TRUE(Placed(1).Object().IsActive());

    // While it is in the air a save still holds it.
    Input::FeedPointerButton(ScreenOf(hut), true);
    // Holding past the threshold is what turns the press into a move; the extra tenth of a second
    // keeps the test off the boundary.
    RunSeconds(Placement().holdTimeThreshold + 0.1f);
    ASSERT_TRUE(Placement().BuildingBeingMoved);
    EXPECT_EQ(Data().Record().PlacementData.Count(), 2);
    constexpr Int3 Free{-10, 0, 8};
    Input::FeedPointerMove(ScreenOf(OnCell(Free)));
    RunFrames(2);
    Input::FeedPointerButton(ScreenOf(OnCell(Free)), false);
    RunFrames(1);
    RunFrames(2);
    EXPECT_THAT(Placed(1).Position(), IsNear(Placement().CellToWorld(Free)));
    ASSERT_EQ(Data().PlacementData.Count(), 2);
    // After the drop the record and the cell map must tell the same story: the new cell is taken
    // and the old one is free for another building.
    EXPECT_EQ(Data().PlacementData[1].occupiedPositions[0], Free);
    EXPECT_TRUE(Placement().BuildingData.placedObjects.contains(Free));
    EXPECT_FALSE(Placement().BuildingData.placedObjects.contains(HutCell));
}

// The move is quit while the pointer is still down, and the building must be back before the
// release. The release that follows comes when nothing is being carried, and must leave the record
// on the old cell.
TEST_F(PlacementTest, QuittingAMovePutsTheBuildingBack) {
    EnterCity();
    Build(BuildingType::BuildersHut, HutCell);
    Input::FeedPointerButton(ScreenOf(OnCell(HutCell)), true);
    RunSeconds(Placement().holdTimeThreshold + 0.1f);
    ASSERT_TRUE(Placement().BuildingBeingMoved);
    PreivewSystem::Instance->previewObject->QuitStructure();
    RunFrames(2);
    EXPECT_TRUE(Placement().BuildingData.placedObjects.contains(HutCell));
    EXPECT_TRUE(Placed(1).Object().IsActive());
    EXPECT_FALSE(Placement().BuildingBeingMoved);
    Input::FeedPointerButton(ScreenOf(OnCell(HutCell)), false);
    RunFrames(2);
    ASSERT_EQ(Data().PlacementData.Count(), 2);
    EXPECT_EQ(Data().PlacementData[1].occupiedPositions[0], HutCell);
}

// Letting go over the Home button does not put the building down, so it is still in the air when
// the city is left. Its record must then hold the cell it was lifted from, and the return must
// find both buildings.
TEST_F(PlacementTest, ABuildingLetGoOverTheInterfaceIsKeptWhenThePlayerGoesHome) {
    EnterCity();
    Build(BuildingType::BuildersHut, HutCell);
    Input::FeedPointerButton(ScreenOf(OnCell(HutCell)), true);
    RunSeconds(Placement().holdTimeThreshold + 0.1f);
    ASSERT_TRUE(Placement().BuildingBeingMoved);
    const Vec2 home = FindTapTarget("Home").screenPoint;
    Input::FeedPointerMove(home);
    RunFrames(2);
    Input::FeedPointerButton(home, false);
    RunFrames(2);
    ASSERT_TRUE(Placement().BuildingBeingMoved);
    Tap("Home");
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(GameManager::CitySceneIndex); }, 3));
    ASSERT_EQ(Data().PlacementData.Count(), 2);
    EXPECT_EQ(Data().PlacementData[1].occupiedPositions[0], HutCell);
    ReturnToCity();
    EXPECT_EQ(Placement().placedObjectClass.Count(), 2);
}

TEST_F(PlacementTest, GoingHomeGivesBackTheBuildingsAndBringsBackTheMenu) {
    EnterCity();
    const Ref<SceneObject> headquarters = Placed(0).Object();
    Tap("Home");
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(GameManager::CitySceneIndex); }, 3));
    EXPECT_FALSE(Game().IsIdleScene);
    // The reference is taken before leaving, and the test accepts either end for the object: gone
    // altogether, or kept but inactive.
    EXPECT_TRUE(!headquarters || !headquarters->IsActive());
    EXPECT_TRUE(FindsReachable("Play"));
    ReturnToCity();
    EXPECT_EQ(Placement().placedObjectClass.Count(), 1);
}

// A battle in the city ends in the menu state while the city is still loaded, which takes back what the run used.
TEST_F(PlacementTest, TheMenuStateEnteredInTheCityLeavesItsBuildingsStanding) {
    EnterCity();
    Build(BuildingType::BuildersHut, HutCell);
    ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
    // Switches the state directly, with no battle fought, so that only the menu state's own
    // clearing up is tested while the city stays loaded.
    Game().SwitchState(GameStateName::Loadout);
    RunFrames(3);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Placed(i).Object().IsActive()) << Placed(i).BuildingName;

    Tap("Home");
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(GameManager::CitySceneIndex); }, 3));
    ReturnToCity();
    ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
    // Compared exactly and not with `IsNear`: a building restored from its record stands precisely
    // on its cell.
    EXPECT_EQ(Placed(1).Position(), Placement().CellToWorld(HutCell));
}

}  // namespace
