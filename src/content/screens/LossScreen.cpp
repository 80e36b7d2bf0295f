/*
 * Fills the panel shown after a defeat, on the object that already carries the GameOverState, so
 * `s.gameOver` must be set beforehand. The state receives separate wordings for a lost run and a
 * lost battle, along with the banner and the advice label that display them. Its button goes back
 * through the same state.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/GameOverState.h"
#include "game/core/flow/LevelLabel.h"

using namespace engine;

namespace screens {

void AddLossScreen(RunnerScene& s) {
    SceneObject& screen = s.gameOver->Object();
    kit::Backdrop(screen, palette::Ink.WithAlpha(0.6f), Color::Hex(0x6A1238, 0.68f));

    kit::Title(screen, "", {kit::Center, {0, 290}, {400, 64}}, 52).Object().Add<LevelLabel>();
    GameOverState& state = *s.gameOver;
    state.RunBanner = "FAILED!";
    state.BattleBanner = "MISSION FAILED!";
    state.Banner = kit::Ribbon(screen, state.RunBanner, {kit::Center, {0, 210}, {420, 84}}, palette::Bad);
    kit::Rays(screen, {kit::Center, {0, 20}, {420, 420}}, palette::Bad);
    kit::Icon(screen, "🤕", {kit::Center, {0, 20}, {190, 190}}).Object().Add<AutoScaler>();
    // The label below starts with this wording, as the banner does with RunBanner; the battle's
    // wording is only stored here, so showing it takes a later change of the text.
    state.RunAdvice = "Watch out for holes in the road!\nYou keep the coins you found.";
    state.BattleAdvice = "The enemies broke through!";
    state.Advice =
        kit::Label(screen, state.RunAdvice, {kit::Center, {0, -172}, {470, 124}}, {.size = 24, .wrap = true});

    // A loss leads back to the menu, not into a fresh run, and the button says so.
    kit::Button(screen, "Restart", {kit::Center, {0, -290}, {320, 96}}, {.text = "BACK TO MENU"})
        .onClick.Wire(s.gameOver, &GameOverState::Restart);
}

}  // namespace screens
