/*
 * Builds the regular runner scene and adds a set of test buttons to its home tab. BuildRunnerScene
 * receives AddTools as a callback and hands it the scene's parts, so the buttons can be wired
 * straight to the real managers and panels.
 */
#include "content/scenes/workshop/BoardBench.h"

#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/merge/display/HandRotationInMerge.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/runner/SuperHeroType.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace scenes {
namespace {

Event<>& AddButton(SceneObject& parent, const std::string& text, Vec2 at) {
    return kit::Button(parent, text, {kit::Bottom, at, {66, 56}}, {.text = text, .color = palette::Sky, .textSize = 15})
        .onClick;
}

void AddTools(RunnerScene& s) {
    // The buttons form two columns at x = -235 and 235, with rows 64 apart; at a height of 56 that
    // leaves a gap of 8.
    constexpr float Aside = 235;
    s.data.Coins = 100000;
    s.merge._selector->_debugLevels = true;

    SceneObject& home = *s.homeTab;
    HandSwitchPanel& heroes = *s.game.HandSwitchPanel;
    // The last argument is stored with the handler and passed on at each press: true for left,
    // false for right.
    AddButton(home, "LEFT", {-Aside, 370}).Wire(s.merge, &MergeManager::SlideMergeArea, true);
    AddButton(home, "RIGHT", {Aside, 370}).Wire(s.merge, &MergeManager::SlideMergeArea, false);
    AddButton(home, "TIER", {-Aside, 306}).Wire(s.merge, &MergeManager::TierUp);

    AddButton(home, "POSE", {-Aside, 242}).Wire([] {
        // The weapon is looked up at the press and not while building, so the button acts on the
        // one in use at that moment.
        WeaponManager::Instance().WeaponPrefab()->Get<HandRotationInMerge>()->ResetToInitialPos();
    });

    Event<>& everyHero = AddButton(home, "ALL", {Aside, 306});
    // Three handlers on one button, wired in the order they are meant to run: the level goes up
    // first, so that the sockets and the panel then show the new state. The count less one is the
    // index of the last hero.
    everyHero.Wire(heroes, &HandSwitchPanel::LevelUpWeapon, UnlockableHeroCount - 1);
    everyHero.Wire(heroes, &HandSwitchPanel::RefreshSockets);
    everyHero.Wire(heroes, &HandSwitchPanel::OpenHandPanel);
    AddButton(home, "WIN", {Aside, 242}).Wire(heroes, &HandSwitchPanel::DelayedWin);
    PetSwitchPanel& pets = *s.game.PetSwitchPanel;
    AddButton(home, "PETS", {-Aside, 178}).Wire(pets, &PetSwitchPanel::OpenPetsPanel);
    AddButton(home, "PWIN", {Aside, 178}).Wire(pets, &PetSwitchPanel::DelayedWin);
}

}  // namespace

void BuildBoardBench(Scene& scene) {
    // Has to be stored before the scene is built, so that the game finds it when it starts.
    Prefs::SetInt(PreferenceKeys::FirstRunnerTutorial, 1);  // Or level 1 would start by itself.
    BuildRunnerScene(scene, AddTools);
}

}  // namespace scenes
