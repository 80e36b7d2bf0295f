/*
 * Creates the interface canvas with its layers and links the four game states to each other and to
 * the game. It has to run before code that builds on these layers, such as AddBalances, which uses
 * the top bar and the overlay.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/flow/GameOverState.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/WinState.h"

namespace screens {

void AddCanvas(RunnerScene& s) {
    s.canvas = kit::Screen(s.scene.Add("Interface"));
    s.menu = kit::Group(*s.canvas, "Menu");
    s.run = kit::Group(*s.canvas, "RunScreen").SetActive(false).Add<GameInProgressState>();
    s.win = kit::Group(*s.canvas, "WinScreen").SetActive(false).Add<WinState>();
    s.gameOver = kit::Group(*s.canvas, "LossScreen").SetActive(false).Add<GameOverState>();
    s.topBar = kit::Group(*s.canvas, "TopBar");
    s.popups = kit::Group(*s.canvas, "Popups");
    s.overlay = kit::Group(*s.canvas, "Overlay");

    // This state lives on an object of its own outside the canvas.
    s.loadout = s.scene.Add("LoadoutState").SetActive(false).Add<LoadoutState>();
    s.loadout->_menu = s.menu;
    s.loadout->_allUI = s.game.MainUiCanvas = s.canvas->Get<engine::Canvas>();
    s.loadout->winState = s.win;
    s.win->LoadoutState = s.loadout;
    // The list copies the references, so all four must be assigned by now.
    s.game.states = {s.loadout, s.run, s.win, s.gameOver};
}

}  // namespace screens
