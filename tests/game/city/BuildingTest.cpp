/*
 * Plays the city's buildings through real taps, frames and a clock that the tests shift, and
 * checks what mines hold, what upgrades and research cost and take, and what the panel and the
 * labels show. Buildings are addressed by the order in which they were placed, and a mine's
 * content lives in the preferences under the building's name, so tests both read and preset it
 * there. Two kinds of time matter: running frames moves the game along, while shifting the clock
 * lets time pass with no frames at all. Most expectations are built from the rates, prices and
 * durations that the game itself reports.
 */
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/CityClock.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/merge/cards/CardManager.h"
#include "support/CityTest.h"

using namespace engine;

namespace {

/// In front of the hut and the headquarters, as the view sees them, and clear of both.
constexpr Int3 MineCell{-11, 0, 2};
constexpr Int3 ScienceCell{-3, 0, -3};

/// A city with a hut and a level-1 gold mine, the one that the hut grants.
class BuildingTest : public CityTest {
protected:
    // The order of building fixes the indices used throughout: 0 is the headquarters that the city
    // opens with, 1 the hut and 2 the mine. A test that adds a lab finds it at 3. Building in
    // another order would make Mine() and Placed(1) answer with the wrong building.
    void SetUp() override {
        EnterCity(Opened(5000));
        Build(BuildingType::BuildersHut, HutCell);
        Build(BuildingType::GoldMine, MineCell);
        ASSERT_EQ(Placement().placedObjectClass.Count(), 3);
    }

    static Building& Mine() { return Placed(2); }
    static float Stored() { return Prefs::GetFloat(Mine().BuildingName); }
    // Waits until the city scene is unloaded before shifting the clock, so that the time passes
    // with no city open. A failed assertion here ends only this helper, and the calling test goes
    // on.
    void GoHomeAndBack(double secondsAway = 0) {
        Tap("Home");
        ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(GameManager::CitySceneIndex); }, 3));
        Clock::Shift(secondsAway);
        ReturnToCity();
    }
    // The check on the index catches a tap that landed on a neighbour, which would otherwise let
    // the test go on with another building's panel.
    void OpenPanelOf(const Building& building) {
        TapBuilding(building);
        ASSERT_EQ(BuildingStatsPanel::Instance->index, Placement().IndexOf(building));
    }
};

TEST_F(BuildingTest, AMineFillsEverySecondUpToItsCapacityAndCollectingPaysItsWholeCoins) {
    const float rate = Mine().AmountPerSecond();
    ASSERT_GT(rate, 0);
    Prefs::SetFloat(Mine().BuildingName, 0);
    RunSeconds(3);
    EXPECT_NEAR(Stored(), 3 * rate, rate);
    // Only 0.1 is left to fill, so the payments of the next seconds have to stop at the capacity
    // exactly rather than run past it.
    Prefs::SetFloat(Mine().BuildingName, Mine().Capacity() - 0.1f);
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(Stored(), Mine().Capacity());

    // 12.7 tells the two roundings apart: the counter shows 13, while collecting pays 12. It also
    // leaves 0.3 of room for what the mine earns before the tap, as a store that reached 13 would
    // pay 13.
    Prefs::SetFloat(Mine().BuildingName, 12.7f);
    RunFrames();
    EXPECT_TRUE(Shows("13/")) << "the counter rounds";
    const int coins = Data().Coins;
    OpenPanelOf(Mine());
    Tap("Collect");
    EXPECT_EQ(Data().Coins, coins + 12) << "collecting truncates";
    EXPECT_LT(Stored(), 1);
}

TEST_F(BuildingTest, TheTimeAwayIsPaidOnceAndACLockSetBackTakesNothing) {
    Prefs::SetFloat(Mine().BuildingName, 10);
    // Ten minutes away add 600 times the rate to the 10 already there. The tolerance of two
    // seconds' worth covers the seconds spent leaving, loading and settling.
    GoHomeAndBack(600);
    RunSeconds(0.2f);
    const float credited = Stored();
    EXPECT_NEAR(credited, 10 + 600 * Mine().AmountPerSecond(), 2 * Mine().AmountPerSecond());

    GoHomeAndBack();
    RunSeconds(0.2f);
    EXPECT_NEAR(Stored(), credited, 2 * Mine().AmountPerSecond()) << "the same time was paid again";

    // The clock goes back two hours. A negative time multiplied by the rate would drain the store,
    // so it may only stay or grow, with 0.01 left for rounding.
    GoHomeAndBack(-7200);
    RunSeconds(0.2f);
    EXPECT_GE(Stored(), credited - 0.01f);
}

TEST_F(BuildingTest, TheTimeThatTheGameSpentSentAwayWithTheCityOpenIsPaidOnItsReturn) {
    Prefs::SetFloat(Mine().BuildingName, 10);
    RunSeconds(1.1f);
    const float before = Stored();
    // Here the city stays loaded and only the game is paused, so the payment has to come from
    // resuming and not from entering the scene. The second pause shifts no clock and must
    // therefore add nothing.
    runtime->SetPaused(true);
    Clock::Shift(600);
    runtime->SetPaused(false);
    RunFrames(2);
    EXPECT_NEAR(Stored(), before + 600 * Mine().AmountPerSecond(), 2 * Mine().AmountPerSecond());
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    RunFrames(2);
    EXPECT_NEAR(Stored(), before + 600 * Mine().AmountPerSecond(), 2 * Mine().AmountPerSecond()) << "paid again";
}

TEST_F(BuildingTest, AMineShownTwiceInATenthMakesOneSecondsWorthASecond) {
    // Emptied just after a payment, which the clock's time is counted from.
    const float paid = Stored();
    // Waiting for the store to change lines the test up with the payment beat. From there 4.1
    // seconds, plus the few frames of the loop, hold four payments and stop short of a fifth.
    ASSERT_TRUE(RunUntil([&] { return Stored() != paid; }, 2));
    Prefs::SetFloat(Mine().BuildingName, 0);
    for (int i = 0; i < 2; ++i) {
        Mine().Object().SetActive(false);
        Mine().Object().SetActive(true);
        RunFrames(2);
    }
    RunSeconds(4.1f);
    // Were each showing to start a payer of its own beside the old one, the store would hold 8
    // seconds' worth or more. Half a second's worth of tolerance lets only four payments through.
    EXPECT_NEAR(Stored(), 4 * Mine().AmountPerSecond(), Mine().AmountPerSecond() / 2);
}

TEST_F(BuildingTest, AMineFillsByTheClockWhenTheGamesSecondsLagOrStop) {
    const float rate = Mine().AmountPerSecond();
    struct Case {
        const char* what;
        float frameSeconds;  ///< Of the clock; the game counts at most a tenth.
        float timeScale;
    };
    for (const Case& c :
         {Case{"a slow phone's frames", 0.4f, 1}, Case{"a video, which stops the game's time", 0.05f, 0}}) {
        Prefs::SetFloat(Mine().BuildingName, 0);
        RunSeconds(1.1f);  // A second paid, which stamps the time that it was paid up to.
        const float before = Stored();
        Time::SetScale(c.timeScale);
        // Both cases run 60 seconds of the clock. At 0.4 a frame that is 150 frames, of which the
        // game counts at most 15 seconds, and at 0.05 it is 1200 frames with the game's time
        // standing still. A mine that added up game time would fall far short in both.
        for (int i = 0; i < RoundToInt(60 / c.frameSeconds); ++i) runtime->RunFrame(c.frameSeconds);
        Time::SetScale(1);
        // The scale is back at 1 by now, so a payment can come due and settle the whole stretch.
        // With these 1.1 seconds, 61.1 seconds have passed since the reading before.
        RunSeconds(1.1f);
        EXPECT_NEAR(Stored() - before, 61.1f * rate, 1.5f * rate) << c.what;
    }
}

TEST_F(BuildingTest, AnUpgradedMineIsPaidTheTimeBeforeItsFinishAtItsOldRate) {
    const float oldRate = Mine().AmountPerSecond();
    RunSeconds(1.1f);
    Prefs::SetFloat(Mine().BuildingName, 0);
    OpenPanelOf(Mine());
    Tap("UpgradeBuilding");
    // The argument is the building's index, not its level. The value can still be read after the
    // upgrade has started, as the level rises only when it is finished by the tap below.
    const float seconds = BuildingStatsPanel::EffectiveDuration(2);
    Clock::Shift(seconds + 10);  // The city stands open meanwhile, with no frames.
    RunFrames(2);
    ASSERT_TRUE(Mine().PlaceButton->IsActive());
    Tap("Finish");
    ASSERT_EQ(Mine().BuildingLevel, 2);
    const float newRate = Mine().AmountPerSecond();
    ASSERT_GT(newRate, oldRate);
    // The level rises at the tap on Finish, so the 10 seconds that the finished upgrade waited are
    // paid at the old rate as well. Paying the whole stretch on the next beat at the new rate
    // would give too much.
    EXPECT_NEAR(Stored(), (seconds + 10) * oldRate, 2 * oldRate);
    const float finished = Stored();
    RunSeconds(10.05f);
    EXPECT_NEAR(Stored() - finished, 10 * newRate, newRate);
}

TEST_F(BuildingTest, AMinesCounterSitsOnItsRoofAtOneSizeOnTheScreenAtEveryZoom) {
    CameraControlMovement& view = *CameraControlMovement::Instance;
    const Ref<SceneObject> pill = Mine().CollectedCoinAmountText->Object().Parent();
    const float halfHeight = pill->Get<UiRect>()->Height() / 2;
    std::optional<float> shownHeight;
    // The first lens sets the height that the other two must match within one unit of the screen.
    // Two frames follow each change of lens, so that the counter is measured after it has adapted
    // to the view.
    for (const float lens : {view.MinZoom(), view.ReadableLens, view.MaxZoom()}) {
        view.SetLensValue(lens);
        RunFrames(2);
        const Vec2 bottom = ScreenOf(pill->ToWorld({0, -halfHeight, 0}));
        const float height = glm::distance(ScreenOf(pill->ToWorld({0, halfHeight, 0})), bottom);
        if (!shownHeight) shownHeight = height;
        EXPECT_NEAR(height, *shownHeight, 1) << "at lens " << lens;
        // The roof's top, where it meets the canvas's upright.
        const Bounds box = Mine().Object().Get<BoxCollider>()->WorldBounds();
        const float roof = ScreenOf({box.Center().x, box.max.y, box.Center().z}).y;
        EXPECT_LT(std::abs(bottom.y - roof), *shownHeight)
            << "more than a counter's height off the roof at lens " << lens;
    }
}

TEST_F(BuildingTest, AnUpgradeRunsItsTimeShowsItsFinishAndRaisesTheLevelEverywhere) {
    Building& hut = Placed(1);
    const float seconds = BuildingStatsPanel::EffectiveDuration(1);
    const int price = RoundToInt(BuildingStatsPanel::EffectivePrice(1));
    const int coins = Data().Coins;
    OpenPanelOf(hut);
    Tap("UpgradeBuilding");
    EXPECT_EQ(Data().Coins, coins - price);
    // The start counts whether it is seen on the building or already in the stored time.
    EXPECT_TRUE(hut.isUpgrading || HasStoredTime(hut.UpgradeStartKey()));
    RunFrames();
    EXPECT_FALSE(Placement().CanBuildAnotherBuilding()) << "the only builder is busy";

    // Stops 5 seconds before the end, where the timer must still show and the finish must not. The
    // next shift of 6 goes one second past the end and swaps the two.
    Clock::Shift(seconds - 5);
    RunFrames(2);
    EXPECT_FALSE(hut.PlaceButton->IsActive());
    EXPECT_TRUE(hut.TimerObject->IsActive());
    Clock::Shift(6);
    RunFrames(2);
    ASSERT_TRUE(hut.PlaceButton->IsActive());
    Tap("Finish");
    // The level is held in three places: the placed entry, the building itself and the saved
    // placement data. All three have to rise together, or the city would come back from its save
    // at another level than it showed.
    EXPECT_EQ(Placement().placedObjectClass[1].BuildingLevel, 2);
    EXPECT_EQ(hut.BuildingLevel, 2);
    EXPECT_EQ(Data().PlacementData[1].BuildingLevel, 2);
    EXPECT_FALSE(HasStoredTime(hut.UpgradeStartKey()));
    RunSeconds(0.1f);
    // The list counts from zero, so entry 1 is the look of level 2 and entry 2 that of level 3.
    EXPECT_TRUE(hut.UpgradeList[1]->Object().IsActive());
    EXPECT_FALSE(hut.UpgradeList[2]->Object().IsActive());
}

TEST_F(BuildingTest, AnUpgradeWindowSaysWhatTheNextLevelGivesAndShowsTheBuildingAsItStands) {
    Kind(BuildingType::Science).Count = 1;
    Build(BuildingType::Science, ScienceCell);
    const ObjectsDatabaseSO& database = Placement().Database();
    // Entry 1 of the table is level 2, as it counts from zero. In the cases below, the entries are
    // the indices of the hall, the mine and the lab, and the lab's promise of Lv 4 is twice its
    // next level, 2.
    const GoldMineCoinProperties& mine = database.GoldMineCoinProperties[1];
    const struct {
        int entry;
        std::string says;
    } cases[] = {
        // The hall's second level grants a lab and a hut in the shipped table.
        {0, "Lvl.2 lets you build 1 Science Lab, 1 Builder's Hut more"},
        {2, fmt::format("Lvl.2: {} a second, holds {}", FormatNumber(mine.CoinsPerSecAmount, "0.###"),
                        RoundToInt(mine.CoinsCapacity))},
        {3, "Lvl.2: each stat up to Lv 4"},
    };
    BuildingStatsPanel& panel = *BuildingStatsPanel::Instance;
    for (const auto& [entry, says] : cases) {
        OpenPanelOf(Placed(entry));
        EXPECT_EQ(panel.NextLevelGainText->text, says) << entry;
        Tap("Close");
    }

    // At the top the window says so, and its picture is the building as it stands, not as it was placed.
    Building& hall = Placed(0);
    while (Placement().placedObjectClass[0].BuildingLevel < hall.TopLevel()) Placement().RaiseLevel(0);
    OpenPanelOf(hall);
    EXPECT_EQ(panel.NextLevelGainText->text, "At its top level");
    // The last of the level sprites belongs to the top level. The two checks together need it to
    // differ from the sprite used for placing, or they could not both hold.
    const Prefabs& look = database.Find(BuildingType::Headquarter)->Prefabs[0];
    EXPECT_EQ(panel.BuildingImage->sprite, look.LevelSprites.back());
    EXPECT_NE(panel.BuildingImage->sprite, look.CityBuildingSprite);
}

TEST_F(BuildingTest, TheCardsIncomeFillsAMineFasterAndTheirDiscountsTakeOffAnUpgradesPriceAndTime) {
    const float ownRate = Mine().AmountPerSecond();
    Data().CardProperties = {{CardTierType::Rare, CardEffectType::Income, "RareIncome", 0, 3},
                             {CardTierType::Rare, CardEffectType::PriceDiscount, "RarePriceDiscount", 0, 3},
                             {CardTierType::Rare, CardEffectType::TimeShortener, "RareTimeShortener", 0, 3}};
    const CardManager& cards = *CardManager::Instance;
    const float income = cards.CardsIncome(), priceOff = cards.CardsPriceDiscountPercent(),
                timeOff = cards.CardsTimeDiscountPercent();
    // These floors make sure that the effects are big enough to be noticed below. With an own rate
    // of 4 and an income just over 1, ten seconds bring about 50 with a tolerance of 5, and a mine
    // that ignored the cards would stop at 40.
    ASSERT_GT(income, ownRate / 4);
    ASSERT_GT(priceOff, 1);
    ASSERT_GT(timeOff, 1);

    Prefs::SetFloat(Mine().BuildingName, 0);
    RunSeconds(10);
    EXPECT_NEAR(Stored(), 10 * (ownRate + income), ownRate + income);
    OpenPanelOf(Mine());
    EXPECT_EQ(BuildingStatsPanel::Instance->GoldMineRateText->text,
              fmt::format("{} a second", FormatNumber(ownRate + income, "0.###")));
    Tap("Close");

    // Reads the undiscounted cost and duration of the headquarters' next level and takes the
    // percentages off here. A cost of 1000 with 5 percent off gives 950. The text shown and the
    // coins taken are both held to this one rounded number, so they cannot drift apart.
    const UpgradeProperties& next = *BuildingStatsPanel::UpgradeFrom(0);
    const int price = RoundToInt(next.UpgradeCost * (1 - priceOff / 100));
    OpenPanelOf(Placed(0));
    const BuildingStatsPanel& panel = *BuildingStatsPanel::Instance;
    EXPECT_EQ(panel.UpgradeCostText->text, fmt::format("{}", price)) << "the coins that it will take";
    EXPECT_EQ(panel.UpgradeTimeText->text, BuildingStatsPanel::FormatTime(next.UpgradeDuration * (1 - timeOff / 100)));
    const int coins = Data().Coins;
    Tap("UpgradeBuilding");
    EXPECT_EQ(Data().Coins, coins - price);
}

TEST_F(BuildingTest, AVideoSkipsAnUpgradesTimeAndASecondDoesNotAddUp) {
    Building& headquarters = Placed(0);
    OpenPanelOf(headquarters);
    Tap("UpgradeBuilding");
    RunFrames(2);
    ASSERT_TRUE(headquarters.RewardTimerButton->IsActive());
    Tap("TimeSkip");
    // The reward arrives only when the video is over, hence the long wait of up to 60 seconds.
    ASSERT_TRUE(RunUntil([&] { return headquarters.RewardedTime > 0; }, 60));
    EXPECT_FLOAT_EQ(headquarters.RewardedTime, BuildingStatsPanel::TimeSkipSeconds);
    // Calls the reward a second time directly. The skipped time is set and not added to, unlike
    // that of the lab's research, where two skips count double.
    headquarters.OnRewardedTime();
    EXPECT_FLOAT_EQ(headquarters.RewardedTime, BuildingStatsPanel::TimeSkipSeconds);
    RunFrames(2);
    EXPECT_TRUE(headquarters.PlaceButton->IsActive()) << "its first upgrade takes less than the skip";
    EXPECT_FALSE(headquarters.RewardTimerButton->IsActive());
}

TEST_F(BuildingTest, ScienceRisesUpToTwiceItsBuildingsLevelAndNoFurtherEvenFromAbove) {
    Kind(BuildingType::Science).Count = 1;
    Build(BuildingType::Science, ScienceCell);
    ASSERT_EQ(Placement().placedObjectClass.Count(), 4);
    BuildingStatsPanel& panel = *BuildingStatsPanel::Instance;
    OpenPanelOf(Placed(3));
    const auto& table = Placement().Database().ScienceStatProperties;

    Data().IdleDamageLevel = 5;  // Past the cap of a level-1 lab, as a save could hold it.
    panel.UpgradeDamage();
    EXPECT_EQ(Data().IdleDamageLevel, 5);
    EXPECT_FALSE(HasStoredTime("IdleDamage"));
    EXPECT_TRUE(panel.ScienceNotificationText->IsActive());
    RunFrames(1);
    // Each row tells what the stat gives now, its level, and what stops it or what the next level gives: damage
    // and range as a percent of the factor that starts a tenth up, fire rate as seconds off the wait between shots.
    EXPECT_EQ(panel.ScienceGainTexts[0]->text, "Lv 5 · lab max");
    // Level 0 already stands at 10 percent, and five levels at ten each bring it to 60. The range
    // row below shows the same start: 10 now and 20 at the next level.
    EXPECT_EQ(panel.ScienceDamageText->text, "+60%");
    EXPECT_EQ(panel.ScienceGainTexts[1]->text, "Lv 0 · next 0.1s off");
    EXPECT_EQ(panel.ScienceFireRateText->text, "0s off a shot");
    EXPECT_EQ(panel.ScienceGainTexts[2]->text, "Lv 0 · next +20%");
    EXPECT_EQ(panel.ScienceRangeText->text, "+10%");

    Data().IdleDamageLevel = 1;
    const int coins = Data().Coins;
    panel.UpgradeDamage();
    // The table is indexed by the present level, so entry 1 holds the cost and duration of the
    // step from 1 to 2.
    EXPECT_EQ(Data().Coins, coins - RoundToInt(table[1].UpgradeCost));
    EXPECT_TRUE(HasStoredTime("IdleDamage"));
    panel.UpgradeFireRate();
    EXPECT_FALSE(HasStoredTime("IdleFireRate")) << "one science upgrade at a time";
    RunSeconds(1.1f);  // The notice stands where the reason would, and only for a second.
    EXPECT_EQ(panel.ScienceGainTexts[1]->text, "Lv 0 · lab busy");
    EXPECT_EQ(panel.UpgradeBlockedText->text, "A builder is busy with the lab's research");
    panel.RewardedScience(panel.DamageUpgradeRewardedButton);
    panel.RewardedScience(panel.DamageUpgradeRewardedButton);
    EXPECT_FLOAT_EQ(panel.DamageRewardedTime, 2 * BuildingStatsPanel::TimeSkipSeconds) << "science skips add up";
    // The shift covers the full duration even without the two skips. The same method then does
    // different work by state: the first call collects the finished step and raises the level to
    // 2, and the second tries to start another, which is refused because a level-1 lab allows 2 ×
    // 1.
    Clock::Shift(table[1].UpgradeDuration);
    panel.UpgradeDamage();
    EXPECT_EQ(Data().IdleDamageLevel, 2);
    EXPECT_FALSE(HasStoredTime("IdleDamage"));
    panel.UpgradeDamage();
    EXPECT_EQ(Data().IdleDamageLevel, 2) << "the cap of a level-1 lab";
}

TEST_F(BuildingTest, ALabShowsItsResearchsTimeAndThenACollectOnTheMapThatRaisesTheStatAndFreesTheBuilder) {
    Kind(BuildingType::Science).Count = 1;
    Build(BuildingType::Science, ScienceCell);
    Building& lab = Placed(3);
    BuildingStatsPanel& panel = *BuildingStatsPanel::Instance;
    const float seconds = Placement().Database().ScienceStatProperties[0].UpgradeDuration;
    OpenPanelOf(lab);
    panel.UpgradeRange();
    ASSERT_TRUE(HasStoredTime("IdleRange"));
    Tap("Close");
    RunFrames(2);
    EXPECT_TRUE(lab.TimerObject->IsActive());
    EXPECT_NE(lab.TimerText->text, "");
    EXPECT_FALSE(lab.PlaceButton->IsActive());

    // One second past the end the timer gives way to the collect button, but nothing is granted
    // yet: the stat stays at 0, the stored time remains and the builder stays taken until the tap.
    Clock::Shift(seconds + 1);
    RunFrames(2);
    EXPECT_FALSE(lab.TimerObject->IsActive());
    ASSERT_TRUE(lab.PlaceButton->IsActive()) << "finished research shows over the lab";
    EXPECT_EQ(lab.FinishText->text, "COLLECT");
    EXPECT_EQ(Data().IdleRangeLevel, 0) << "research waits to be collected";
    EXPECT_TRUE(panel.IsUpgrading()) << "its builder is busy until then";
    Tap("Finish");
    EXPECT_EQ(Data().IdleRangeLevel, 1);
    EXPECT_FALSE(HasStoredTime("IdleRange"));
    EXPECT_EQ(lab.BuildingLevel, 1) << "the lab itself stays as it is";
    RunFrames(2);
    EXPECT_FALSE(lab.PlaceButton->IsActive());
    EXPECT_FALSE(panel.IsUpgrading());

    // The lab's own upgrade still finishes under the same control, by its own name.
    Data().Coins = 1'000'000;
    OpenPanelOf(lab);
    Tap("UpgradeBuilding");
    // Index 3 is the lab. The same button now finishes a building upgrade, which its label tells
    // by FINISH in place of COLLECT, and the tap raises the lab's level and not a stat.
    Clock::Shift(BuildingStatsPanel::EffectiveDuration(3) + 1);
    RunFrames(2);
    ASSERT_TRUE(lab.PlaceButton->IsActive());
    EXPECT_EQ(lab.FinishText->text, "FINISH");
    Tap("Finish");
    EXPECT_EQ(lab.BuildingLevel, 2);
}

TEST_F(BuildingTest, AHutSendsItsWorkerOutAtOnceTakesHimBackWithItselfAndANewOneWhenItComesOut) {
    Building& hut = Placed(1);
    ASSERT_TRUE(hut.Worker) << "from its first frame";
    // Keeps hold of the worker himself, since the hut drops its own reference when it is hidden.
    // That way the test can see that he was switched off and not left walking.
    const Ref<SceneObject> first = hut.Worker;
    hut.Object().SetActive(false);
    EXPECT_FALSE(hut.Worker);
    EXPECT_FALSE(first->IsActive()) << "back in its pool";
    hut.Object().SetActive(true);
    RunSeconds(0.2f);
    ASSERT_TRUE(hut.Worker);
    EXPECT_TRUE(hut.Worker->IsActive());
    EXPECT_FALSE(Placed(2).Worker) << "a mine has none";
}

TEST_F(BuildingTest, AStartTimeThatCannotBeReadCountsAsNoUpgrade) {
    Building& hut = Placed(1);
    // The text is no time that can be parsed. It must neither start a timer nor occupy the
    // builder, and a new upgrade has to replace it with a readable start.
    Prefs::SetString(hut.UpgradeStartKey(), "the day before yesterday");
    RunFrames(2);
    EXPECT_FALSE(hut.isUpgrading);
    EXPECT_FALSE(hut.TimerObject->IsActive());
    EXPECT_TRUE(Placement().CanBuildAnotherBuilding());
    OpenPanelOf(hut);
    Tap("UpgradeBuilding");
    EXPECT_TRUE(HasStoredTime(hut.UpgradeStartKey()));
}

TEST_F(BuildingTest, ATapFindsEachBuildingAsTallAsItStandsAndGoesThroughTheLabelsOverIt) {
    const Vec3 eye = Camera::Main()->Position();
    for (int index = 0; index < Placement().placedObjectClass.Count(); ++index) {
        const Building& building = Placed(index);
        SCOPED_TRACE(building.BuildingName);
        ASSERT_EQ(Placement().placedObjectClass[index].BuildingLevel, 1);
        // The top level has to be above the one shown, or a collider sized for the top would look
        // the same as one sized for the present level and the test would prove nothing.
        ASSERT_GT(building.TopLevel(), 1);
        float shown = 0;
        for (const Ref<MeshRenderer>& level : building.UpgradeList)
            if (level->Object().IsActiveSelf()) shown = std::max(shown, level->WorldBounds().max.y);
        // Just over the far corner of what the first level shows, a ray from the view clears the building.
        const Bounds box = building.Object().Get<BoxCollider>()->WorldBounds();
        // Picks the corner on the side away from the view on both axes. With the eye at a smaller
        // x than the centre, for instance, that is the box's larger x. The 0.05 lifts the point
        // just over the roof, so a collider reaching up to the top level's height would catch the
        // ray.
        const Vec3 corner{eye.x < box.Center().x ? box.max.x : box.min.x, shown + 0.05f,
                          eye.z < box.Center().z ? box.max.z : box.min.z};
        const std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(ScreenOf(corner)));
        // The ray may hit nothing, the ground or another building behind. Only a hit on this very
        // building is wrong.
        EXPECT_TRUE(!hit || !hit->collider->Object().Get<Building>() ||
                    hit->collider->Object().Get<Building>().Pointer() != &building);
        // Its labels hang just over that first level too, not where its top level would stand over its neighbours.
        EXPECT_LT(building.WorldCanvas->Position().y, shown + 1.2f);
    }

    // The mine's counter only tells what it holds: a tap on it is for the map, not for the interface.
    RunSeconds(2);
    const Ref<Text> counter = Mine().CollectedCoinAmountText;
    ASSERT_TRUE(counter->Object().IsActive());
    EXPECT_FALSE(InterfaceObjectAt(ScreenOf(counter->Object().Position())));
}

using TimeAwayTest = CityTest;

// Uses the plain city fixture under a name of its own, as this test enters a city from a ready
// record and the hut and mine of BuildingTest would get in its way.
TEST_F(TimeAwayTest, EveryMineOfBothCitiesIsPaidItsTimeAwayOnceAndADayClosedFillsItToItsTop) {
    EnterCity(scenes::CityShowcaseRecord());
    RunSeconds(1.2f);  // Each mine's first second, which stamps the time that it was paid up to.
    // The values are copied because the buildings go away with the scene, while the names still
    // lead to the stored amounts.
    struct Mine {
        std::string name;
        float rate, capacity;
    };
    std::vector<Mine> mines;
    std::set<ThemeType> themes;
    for (int i = 0; i < Placement().placedObjectClass.Count(); ++i) {
        const Building& building = Placed(i);
        if (!building.IsMine()) continue;
        mines.push_back({building.BuildingName, building.AmountPerSecond(), building.Capacity()});
        themes.insert(building.ThemeType);
        Prefs::SetFloat(building.BuildingName, 1);
    }
    // Guards the loops that follow, which would pass without checking anything if no mine had been
    // found.
    ASSERT_EQ(mines.size(), 6);
    ASSERT_EQ(themes.size(), 2);
    const auto goHomeAndBack = [&](double secondsAway) {
        Tap("Home");
        ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(GameManager::CitySceneIndex); }, 3));
        Clock::Shift(secondsAway);
        ReturnToCity();
        RunSeconds(0.2f);
    };

    goHomeAndBack(600);
    std::vector<float> credited;
    for (const Mine& mine : mines) {
        credited.push_back(Prefs::GetFloat(mine.name));
        // Each mine may reach its capacity within the ten minutes. At a rate of 0.5 and a capacity
        // of 200 it would come to 301 and be held at 200.
        EXPECT_NEAR(credited.back(), std::min(1 + 600 * mine.rate, mine.capacity), 2 * mine.rate) << mine.name;
    }
    goHomeAndBack(0);
    for (size_t i = 0; i < mines.size(); ++i)
        EXPECT_NEAR(Prefs::GetFloat(mines[i].name), credited[i], 2 * mines[i].rate) << "paid again: " << mines[i].name;

    // The order matters: the shift comes after the relaunch, which resets the clock, and before
    // the boot, so that the game starts up 25 hours later.
    runtime->Quit();
    Relaunch();
    Clock::Shift(86400 + 3600);  // A day past the ten minutes above: the test's clock starts afresh with each launch.
    Boot();
    ReturnToCity();
    RunSeconds(0.2f);
    for (const Mine& mine : mines) EXPECT_FLOAT_EQ(Prefs::GetFloat(mine.name), mine.capacity) << mine.name;
}

// 3725 seconds are one hour, two minutes and five seconds, and the seconds are dropped once there
// are hours. A full hour leaves out its zero minutes, and zero or negative time gives an empty
// text.
TEST(FormatTimeTest, ShowsHoursAndMinutesOrMinutesAndSeconds) {
    for (const auto& [seconds, text] :
         {std::pair{3725.0f, "1h 2m"}, {125.0f, "2m 5s"}, {45.0f, "45s"}, {3600.0f, "1h"}, {0.0f, ""}, {-30.0f, ""}})
        EXPECT_EQ(BuildingStatsPanel::FormatTime(seconds), text) << seconds;
}

}  // namespace
