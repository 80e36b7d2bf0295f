/*
 * Boots the game to its menu with a prepared record, then drives the hero and gate panels by taps
 * or by changing that record, and checks sliders, labels, icon states and the chosen hero. The
 * record behind Data() is shared by test and game, so a test that writes to it must run frames or
 * call the panel's own check before it reads the panel. The last test compares the gate list with
 * the levels that LevelManager holds or generates.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/merge/board/WeaponStats.h"
#include "game/merge/panels/GateSwitchPanel.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/merge/panels/HandUpgradePreview.h"
#include "game/runner/player/WeaponManager.h"
#include "support/BoardTest.h"

using namespace engine;

namespace {

class PanelsTest : public BoardTest {
protected:
    static HandSwitchPanel& Hands() { return *Game().HandSwitchPanel; }

    // The chosen hero and the highest unlocked one are set to the same index, so a test starts on
    // its newest hero.
    static GameData WithHeroes(int highest, float experience = 0) {
        GameData record = AtLevel(4);
        record.WeaponIndex = record.WeaponMaxIndex = highest;
        record.HeroExperience = experience;
        return record;
    }
};

TEST_F(PanelsTest, ExperienceFillsTheNewestHerosBarEvenWhileTheTabIsHidden) {
    BootToMenu(WithHeroes(1, 1300));  // Heroes 0 and 1 need 900 and 800.
    const auto bar = [](int hero) { return Hands().HandSockets[hero]->progressSlider->Value(); };
    // Experience is one running total: 1300 fills hero 0 with 900, and the remaining 400 of 800
    // give hero 1 half a bar.
    EXPECT_EQ(std::tuple(bar(0), bar(1), bar(2)), std::tuple(1, 0.5f, 0));
    // Each label counts what its own bar does, so that they tell one story with the bars and "Fill Gauntor's bar".
    const auto label = [](int hero) { return Hands().HandSockets[hero]->expText->text; };
    EXPECT_EQ(std::tuple(label(0), label(1), label(2)), std::tuple("900 / 900 XP", "400 / 800 XP", "0 / 800 XP"));

    Data().HeroExperience = 5000;
    RunFrames();
    EXPECT_EQ(std::tuple(bar(1), bar(2)), std::tuple(1, 0));
    WeaponManager::Instance().GetNewWeapon();
    RunFrames();
    // The total drops from 5000 to 1700, which is 900 + 800, the exact cost of heroes 0 and 1. The
    // surplus of 3300 is not carried over, so hero 2 starts at 0.
    EXPECT_EQ(std::tuple(Data().HeroExperience, bar(2)), std::tuple(1700, 0));

    EXPECT_EQ(Hands().GetNext()->WeaponIndex, 3);
    Hands().LevelUpWeapon(10);
    EXPECT_FALSE(Hands().GetNext());
}

TEST_F(PanelsTest, OnlyAnUnlockedHeroCanBeChosen) {
    BootToMenu(WithHeroes(1));
    WeaponManager::Instance()._weapons[12].Prefab = nullptr;
    EXPECT_EQ(Board().WeaponStats()->_income->text, "1.5x");
    Tap("HandsTab");
    Tap("FerroxSocket");
    // Hero 1 is the highest unlocked, so the tap on a locked socket leaves the choice as it was.
    EXPECT_EQ(Data().WeaponIndex, 1);

    Tap("WeblinSocket");
    RunSeconds(0.1f);
    EXPECT_EQ(Data().WeaponIndex, 0);
    EXPECT_TRUE(Cell("Slot1-0").Object().IsActive());
    EXPECT_FALSE(Cell("Slot1-1").Object().IsActive());
    EXPECT_FALSE(Hands().HandSockets[1]->_selected->IsActive());
    EXPECT_EQ(Board().WeaponStats()->_income->text, "1x");
}

TEST_F(PanelsTest, PreviewsAreUnveiledByTheHighestLevelThatTheirSlotHasHeld) {
    // Written before the boot, so that the stored level is already there when the panel makes its
    // previews.
    Prefs::SetInt("Slot1-1", 5);
    BootToMenu(WithHeroes(1));
    Tap("HandsTab");
    const auto states = [](int area) {
        std::vector<IconStatus> found;
        for (const auto& preview : Hands().HandUpgradePreviewAreas[area]->SpawnedHandUpgradePreviews) {
            found.push_back(preview->IconStatus);
        }
        return found;
    };
    using enum IconStatus;
    EXPECT_THAT(states(0), testing::Each(FullAchieved));
    // ElementsAre fixes the order and the number as well: three previews, with the last one still
    // hidden.
    EXPECT_THAT(states(2), testing::ElementsAre(UnlockedAreaVisible, UnlockedAreaVisible, UnlockedAreaHidden));
    EXPECT_THAT(states(3), testing::Each(UnlockedAreaHidden));
    EXPECT_THAT(states(4), testing::Each(LockedArea));
}

TEST_F(PanelsTest, AGateIsUnlockedOnceItsLevelIsWon) {
    BootToMenu(AtLevel(5));
    Tap("GatesTab");
    GateSwitchPanel& gates = *Game().GateSwitchPanel;
    EXPECT_TRUE(Shows("2 / 3"));
    // Level 5 is being played and not yet won, so a gate with a minimum of 5 still counts as the
    // next one.
    EXPECT_EQ(gates.NextGate()->unlockText->text, "unlocks at level 5");
    EXPECT_EQ(gates.NextGate()->Name, "Gift Box");

    Data().Level = 51;
    gates.CheckGates();
    EXPECT_FALSE(Shows("unlocks at") || gates.NextGate());
    EXPECT_EQ(gates.gateUnlockCount, gates.gateTotalCount);
}

TEST_F(PanelsTest, TheGatesTabNamesTheLevelsAtWhichTheRoadBringsThem) {
    BootToMenu(WithHeroes(1));
    // Sets the record's level as a side effect. A laid-out level is fixed, so one look decides; a
    // generated one is random, so up to 40 are made before the gate counts as absent.
    const auto appears = [](GateEnumType kind, int level) {
        Data().Level = level;
        const auto holds = [&](const LevelData& made) {
            return made.Obstacles.Find([&](const Obstacle& item) { return item.GateEnumType == kind; }) != nullptr;
        };
        const auto isLaidOut = [&](const LevelDataPtr& made) { return made->Level == level && !made->Generated; };
        if (const LevelDataPtr* laidOut = LevelManager::Instance().Levels.Find(isLaidOut)) return holds(**laidOut);
        for (int tries = 0; tries < 40; ++tries) {
            if (holds(*LevelManager::Instance().GenerateLevelData(level))) return true;
        }
        return false;
    };
    using enum GateEnumType;
    const std::map<std::string, GateEnumType> kinds{
        {"Coins", Coin},         {"Extra Hand", AddWeapon}, {"Gift Box", GiftBox},   {"Hero Swap", RandomSuperHero},
        {"Fire", Fire},          {"Split Shot", Split},     {"Pierce", Penetration}, {"Ice", Ice},
        {"Lightning", Lightning}};
    const auto& gates = Game().GateSwitchPanel->Gates;
    for (const UnlockableGates& gate : gates) {
        if (!kinds.contains(gate.Name)) continue;
        // The minimum is the level to be won, so the gate must be missing there and may first
        // appear one level later.
        EXPECT_FALSE(appears(kinds.at(gate.Name), gate.MinLevel)) << gate.Name;
        EXPECT_TRUE(appears(kinds.at(gate.Name), gate.MinLevel + 1)) << gate.Name;
    }

    // The win screen announces the next gate at every fifth level but the tenth.
    EXPECT_TRUE(std::ranges::is_sorted(gates, {}, &UnlockableGates::MinLevel));
    // The step runs 5, 15, 20, 25 and so on. back() is the highest minimum because the list was
    // just found sorted.
    for (int level = 5; level <= gates.back().MinLevel; level += level == 5 ? 10 : 5) {
        Data().Level = level;
        EXPECT_EQ(Game().GateSwitchPanel->NextGate()->MinLevel, level);
    }
}

}  // namespace
