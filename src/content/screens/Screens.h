#pragma once

class CheatMenu;
class CrystalPopup;
class CustomizeManager;
struct NewGatePopUp;
class WinState;

namespace KorvelEngine::Scripts::Managers {
class GameManager;
}
using KorvelEngine::Scripts::Managers::GameManager;

namespace engine {
class SceneObject;
}

namespace scenes {
struct RunnerScene;
}

// The screens of scene 1, each in the file named after it.
namespace screens {

using scenes::RunnerScene;

/// The canvas, its layers and the four states.
void AddCanvas(RunnerScene& s);
/// The tab bar and the five tabs.
void AddMenu(RunnerScene& s);
void AddBalances(RunnerScene& s);
/// Its pill among the balances, and the popup for when it has run out.
void AddEnergy(RunnerScene& s);
void AddSettings(RunnerScene& s);
/// The level, and the Buy and Play buttons. It needs the balances.
void AddHomeTab(RunnerScene& s);
void AddHandsTab(RunnerScene& s);
void AddGatesTab(RunnerScene& s);
/// The cards, which share the gates' tab. It needs the gates tab and the balances.
void AddCardsTab(RunnerScene& s);
/// The pets' models on the stage and the tab that shows them. It needs the board and the row.
void AddPetsTab(RunnerScene& s);
void AddShopTab(RunnerScene& s);
/// The tier-up and the double hand, with their buttons and the queue that offers them.
void AddOfferPopups(RunnerScene& s);
/// The templates of the menu's first-time tutorials, which the menu copies when one is due.
void AddTutorials(RunnerScene& s);
/// The board after a level, the menu's board, and the country picker.
void AddLeaderboards(RunnerScene& s);
void AddRunScreen(RunnerScene& s);
/// The keys that give the row gates, which work, and show their legend, only while the developers' keys are let
/// through.
void AddCheatKeys(RunnerScene& s);
/// The legend of the cheat keys, down from `top` pixels below the top left of `screen`, for `menu` to show.
void AddCheatLegend(engine::SceneObject& screen, CheatMenu& menu, float top);
void AddWinScreen(RunnerScene& s);
/// The popup that presents a new kind of gate, whose parts it fills in. Its button closes it through `game`.
engine::SceneObject& AddGatePopup(engine::SceneObject& popups, NewGatePopUp& parts, GameManager& game);
/// The offer to multiply the run's earnings, at that height of the win screen's layout.
void AddWinMultiplier(WinState& win, engine::SceneObject& layout, float y);
/// It needs the win screen.
void AddUnlockPopup(RunnerScene& s);
/// Lets the unlock popup's cheers, which show where `title` is, fade it out meanwhile.
void CheerInPlaceOf(const CrystalPopup& popup, engine::SceneObject& title);
/// The hands' customize popup, under `popups`; answers with its root.
engine::SceneObject& BuildColourPopup(engine::SceneObject& popups, CustomizeManager& manager);
/// That popup and the home tab's button that opens it.
void AddColourPopup(RunnerScene& s);
void AddLossScreen(RunnerScene& s);
void AddNetworkPopups(RunnerScene& s);
/// Confetti, and the bursts of currency that fly to the balances.
void AddCelebrations(RunnerScene& s);

}  // namespace screens
