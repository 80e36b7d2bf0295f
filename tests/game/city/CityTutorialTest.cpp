#include "content/models/city/CityModels.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleHandSocket.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/tutorials/IdleTutorial.h"
#include "support/CityTest.h"

using namespace engine;

namespace {

/// In front of the hut and the headquarters, as the view sees them, and clear of both.
constexpr Int3 MineSpot{-11, 0, 2};

/// A first visit of the city, led by its tutorial.
class CityTutorialTest : public CityTest {
protected:
    CityTutorialTest() { showCityTutorial = true; }

    static bool DescriptionShown() {
        const Ref<SceneObject> panel = IdleCanvas::Instance ? IdleCanvas::Instance->BuildingDescriptionPanel : nullptr;
        return panel && panel->IsActive();
    }

    /// Reads what the tutorial says and closes it with its OK, then lets the camera come back.
    void CloseDescription() {
        ASSERT_TRUE(RunUntil(&DescriptionShown, 5));
        Tap("Continue");
        RunSeconds(1);
    }

    /// The tutorial's first visit, entered straight from the menu, which a player with one hero could not.
    void EnterCityWithHeroes(int heroes) {
        GameData record = Opened(0);
        record.WeaponMaxIndex = heroes - 1;
        BootToMenu(record);
        ClearTheMenu();
        Game().LoadIdle(false);
        ASSERT_TRUE(RunUntil([] { return PlacementSystem::Instance && !Placement().placedObjectClass.empty(); }, 5));
    }

    /// Through the hut, the mine and the new area to the open mission panel, by a tap on the tile or on the arrow that
    /// floats over it.
    void ThroughToTheMission(bool onTheArrow = false) {
        PlaceTheHut();
        CloseDescription();
        Tap("BuildGold Mine");
        TapCell(MineSpot);
        Tap("PlaceHere");
        RunSeconds(0.3f);
        CloseDescription();
        CloseDescription();
        const Square& tile = *PrefabSpawner::Instance->gridNewAreaObject;
        // On the arrow's words, high over the tile.
        const Vec3 arrow = tile.WorldCanvas->ToWorld({0, 50, 0});
        TapAt(ScreenOf(onTheArrow ? arrow : tile.Position() + Vec3(0, 0.5f, 0)));
        ASSERT_TRUE(RunUntil([] { return SpecialMissionPanel::Instance && Panel().Object().IsActive(); }, 2));
        RunSeconds(1.2f);
    }

    static SpecialMissionPanel& Panel() { return *SpecialMissionPanel::Instance; }

    void Seat(const char* hero, int stand) {
        Tap(hero);
        TapAt(ScreenOf(Panel().StandPoints()[stand]->Position()));
        RunFrames(2);
    }

    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActive(); }

    /// Through the main hall to a hut placed where the player likes.
    void PlaceTheHut() {
        CloseDescription();
        Tap("BuildMenu");
        RunSeconds(IdleCanvas::SlideSeconds + 0.6f);
        Tap("BuildBuilder's Hut");
        TapCell(HutCell);
        Tap("PlaceHere");
        RunSeconds(0.3f);
    }
};

TEST_F(CityTutorialTest, TheCoinsAreToppedUpToTheHutsAndThenTheMinesPriceButNeverLowered) {
    for (const int coins : {0, 100000}) {
        EnterCity(Opened(coins));
        const int hut = int(Kind(BuildingType::BuildersHut).BuildingCostAmount);
        const int mine = int(Kind(BuildingType::GoldMine).BuildingCostAmount);
        EXPECT_TRUE(IdleTutorial::Running());
        EXPECT_EQ(Prefs::GetInt(PreferenceKeys::IdleTutorial), IdleTutorial::Begun) << "written as it starts";
        CloseDescription();
        Tap("BuildMenu");
        RunFrames(2);
        EXPECT_EQ(Data().Coins, std::max(coins, hut)) << coins;

        RunSeconds(IdleCanvas::SlideSeconds + 0.6f);
        Tap("BuildBuilder's Hut");
        TapCell(HutCell);
        Tap("PlaceHere");
        RunSeconds(0.3f);
        ASSERT_EQ(Placement().placedObjectClass.Count(), 2);
        EXPECT_EQ(Data().Coins, std::max(coins - hut, mine)) << coins;
        // The hut's words tell what was given for both.
        ASSERT_TRUE(RunUntil(&DescriptionShown, 5));
        EXPECT_EQ(Shows(fmt::format("+{} coins", hut + mine)), coins == 0) << coins;
        EXPECT_EQ(Shows("a gift"), coins == 0) << coins;
        runtime->Quit();
        Relaunch();
        Prefs::Delete(PreferenceKeys::IdleTutorial);
    }
}

TEST_F(CityTutorialTest, TheNewHutsWorkerStandsBesideItWhereItsObstacleIsOffUntilTheMineIsPlaced) {
    EnterCity(Opened(0));
    PlaceTheHut();
    Building& hut = Placed(1);
    ASSERT_TRUE(hut.Worker);
    EXPECT_EQ(hut.Worker->Parent(), &hut.Object());
    const Vec3 beside = hut.Worker->LocalPosition();
    EXPECT_THAT(Vec3(beside.x, 0, beside.z), IsNear({-1, 0, -1}));
    EXPECT_NEAR(hut.Worker->Position().y, templates::FloorTop, 0.1f) << "on the square's floor";
    EXPECT_NEAR(hut.Worker->LocalAngles().y, 200, 0.01f);
    EXPECT_FALSE(hut.NavmeshObstacle->IsEnabled());

    CloseDescription();
    Tap("BuildGold Mine");
    TapCell(MineSpot);
    Tap("PlaceHere");
    RunSeconds(0.3f);
    ASSERT_EQ(Placement().placedObjectClass.Count(), 3);
    EXPECT_TRUE(hut.NavmeshObstacle->IsEnabled()) << "every placed building's obstacle comes back";
    CloseDescription();
    EXPECT_TRUE(RunUntil(&DescriptionShown, 3)) << "then the new area";
}

TEST_F(CityTutorialTest, LeftHalfwayItCarriesOnAtTheNextVisitWithWhatIsNotBuiltYetAndEndsWithTheMission) {
    EnterCity(Opened(0));
    PlaceTheHut();
    CloseDescription();
    Tap("Home");
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(GameManager::CitySceneIndex); }, 3));
    Reboot();  // Or the game is ended meanwhile.
    Data().Coins = 0;
    ReturnToCity();
    RunSeconds(3);
    // Neither the main hall again nor a second hut: the mine's price, and the way to the build menu.
    EXPECT_TRUE(IdleTutorial::Running());
    EXPECT_FALSE(DescriptionShown());
    EXPECT_EQ(Placement().placedObjectClass.Count(), 2);
    EXPECT_GE(Data().Coins, int(Kind(BuildingType::GoldMine).BuildingCostAmount));
    EXPECT_TRUE(Shown(IdleCanvas::Instance->BuildingButtonTutHand));
    Tap("BuildMenu");
    RunSeconds(IdleCanvas::SlideSeconds + 0.6f);
    Tap("BuildGold Mine");
    TapCell(MineSpot);
    Tap("PlaceHere");
    RunSeconds(0.3f);
    ASSERT_EQ(Placement().placedObjectClass.Count(), 3);
    CloseDescription();
    CloseDescription();
    TapAt(ScreenOf(PrefabSpawner::Instance->gridNewAreaObject->Position() + Vec3(0, 0.5f, 0)));
    ASSERT_TRUE(RunUntil([] { return SpecialMissionPanel::Instance && Panel().Object().IsActive(); }, 2));
    RunSeconds(1.2f);
    Seat("SeatWeblin", 0);
    Seat("SeatGauntor", 1);
    Tap("Ok");
    RunFrames(2);
    ASSERT_EQ(State(), GameStateName::GameInProgress);
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::IdleTutorial), IdleTutorial::Done);

    // Once the mission has begun it never comes back, but for a developer's T, which a phone's player has not got.
    Reboot();
    ReturnToCity();
    RunSeconds(3);
    EXPECT_FALSE(IdleTutorial::Running());
    Input::FeedKey(Key::T, true);
    Input::FeedKey(Key::T, false);
    RunSeconds(2);
    EXPECT_FALSE(DescriptionShown());
    Input::SetDevKeys(true);
    Input::FeedKey(Key::T, true);
    Input::FeedKey(Key::T, false);
    RunSeconds(2);
    EXPECT_TRUE(DescriptionShown());
    EXPECT_TRUE(IdleTutorial::Running());
    // This city has no hut left to place, which the next step would wait for: the tour ends there.
    CloseDescription();
    RunSeconds(1);
    EXPECT_FALSE(IdleTutorial::Running());
    EXPECT_FALSE(Shown(IdleCanvas::Instance->BuildingButtonTutHand));
}

TEST_F(CityTutorialTest, ACityBuiltBeforeThereWasATutorialIsNotToured) {
    GameData record = WithSquares(4);
    record.PlacementData.push_back(
        {IdleGridData::CalculatePositions(HutCell, models::city::Footprint(BuildingType::BuildersHut)),
         BuildingType::BuildersHut, ThemeType::NormalCity, 1, "BuildersHut(Clone)0"});
    EnterCity(record);
    RunSeconds(3);
    EXPECT_FALSE(DescriptionShown());
    EXPECT_FALSE(IdleTutorial::Running());
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::IdleTutorial), IdleTutorial::Done);
}

TEST_F(CityTutorialTest, APlayerWhoLeavesHalfwayIsLedOnFromTheStepReached) {
    // Left with the mine chosen but not placed, or at the new-area tile.
    for (const bool mineStands : {false, true}) {
        EnterCity(Opened(0));
        PlaceTheHut();
        CloseDescription();
        Tap("BuildGold Mine");
        if (mineStands) {
            TapCell(MineSpot);
            Tap("PlaceHere");
            RunSeconds(0.3f);
            CloseDescription();
        }
        Reboot();
        ReturnToCity();
        RunSeconds(1);
        EXPECT_TRUE(IdleTutorial::Running()) << mineStands;
        EXPECT_EQ(Placement().placedObjectClass.Count(), mineStands ? 3 : 2) << mineStands;
        if (!mineStands) {
            // Not the main hall's words again, but the way to the mine, with the coins for it.
            EXPECT_FALSE(DescriptionShown());
            EXPECT_GE(Data().Coins, int(Kind(BuildingType::GoldMine).BuildingCostAmount));
            const IdleCanvas& hud = *IdleCanvas::Instance;
            EXPECT_TRUE(Shown(hud.BuildingButtonTutHand) || hud.isPanelOpen);
            if (!FindsReachable("BuildGold Mine")) Tap("BuildMenu");
            Tap("BuildGold Mine");
            TapCell(MineSpot);
            Tap("PlaceHere");
            RunSeconds(0.3f);
            CloseDescription();
        }
        // The new-area tile, with its arrow and its words.
        ASSERT_TRUE(RunUntil(&DescriptionShown, 5)) << mineStands;
        EXPECT_TRUE(Shown(PrefabSpawner::Instance->gridNewAreaObject->WorldCanvas)) << mineStands;
        runtime->Quit();
        Relaunch();
        Prefs::Delete(PreferenceKeys::IdleTutorial);
    }
}

TEST_F(CityTutorialTest, TheStartShowsOnceTheSecondHeroStandsOrTheFirstWhenHeIsTheOnlyOne) {
    for (const int heroes : {2, 1}) {
        EnterCityWithHeroes(heroes);
        ThroughToTheMission(heroes == 1);  // The second time by the arrow over the tile.
        EXPECT_TRUE(Shown(Panel().IdleHandSocketList[0]->HandTutorialObj)) << heroes;
        Seat("SeatWeblin", 0);
        ASSERT_EQ(Panel().CurrentHands.Count(), 1) << heroes;
        if (heroes == 2) {
            EXPECT_TRUE(IdleTutorial::Running());
            EXPECT_FALSE(Shown(Panel().OkButton->Object())) << "not while the tutorial asks for a second hero";
            EXPECT_TRUE(Shown(Panel().IdleHandSocketList[1]->HandTutorialObj));
            Seat("SeatGauntor", 1);
            ASSERT_EQ(Panel().CurrentHands.Count(), 2);
        }
        // With one hero the second socket is locked, and its steps are passed over.
        EXPECT_FALSE(IdleTutorial::Running()) << heroes;
        EXPECT_TRUE(Shown(Panel().OkButton->Object())) << heroes;
        EXPECT_TRUE(Shown(Panel().OkButtonHandTutObj)) << heroes;
        Tap("Ok");
        RunFrames(2);
        EXPECT_EQ(State(), GameStateName::GameInProgress) << heroes;
        EXPECT_FALSE(Shown(Panel().OkButtonHandTutObj)) << heroes;
        EXPECT_EQ(Prefs::GetInt(PreferenceKeys::IdleTutorial), IdleTutorial::Done) << heroes;
        runtime->Quit();
        Relaunch();
        Prefs::Delete(PreferenceKeys::IdleTutorial);
    }
}

}  // namespace
