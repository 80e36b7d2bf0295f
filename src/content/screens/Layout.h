#pragma once

#include "content/kit/Interface.h"
#include "game/core/flow/MenuButtons.h"

class UiFeedbackAnimation;

/// What the screens of scene 1 share. Measures are in canvas units.
namespace screens {

inline constexpr float TopBarHeight = 84;
inline constexpr float TabBarHeight = 104;
/// How far the chosen tab stands up out of the bar, over whatever is above it.
inline constexpr float ChosenTabRise = 12;
/// The room for Buy and Play, above the tab bar.
inline constexpr float HomeButtonsHeight = 118;
/// Between Buy and Play and the board, the room for the hint's caption.
inline constexpr float HintHeight = 44;
/// Below the top bar, the middle of the home tab's level title, low enough to clear the energy's countdown.
inline constexpr float HomeTitleY = -30;
/// Where the cheers for a new crystal play while the title steps aside: a little higher, clear of the hand below.
inline constexpr float CheerY = -18;
/// The line along which the balances and the settings button stand.
inline constexpr float TopBarY = -44;
/// A balance's pill, beside its icon: the energy's and the gems' hold three figures at full size. Coins reach the four
/// that `FormatBalance` may give long before the others, so their pill is wider, and tickets, which stay few, take
/// what is left of a 540-wide bar.
inline constexpr engine::Vec2 BalanceSize{100, 44};
inline constexpr float CoinBalanceWidth = 124, TicketBalanceWidth = 84;
/// From one balance's end to the next's, leaving room for the icon that juts out of the left end of each.
inline constexpr float BalanceGap = 12;

inline constexpr const char* TicketIcon = "🎫";

/// A scrolling list that fills a tab's page below `top`, sliding away under an edge, and above `bottom`, or at least
/// above the chosen tab. Answers with its content.
engine::SceneObject& AddPageList(engine::SceneObject& page, std::string name, float top, float spacing,
                                 float bottom = 0);

/// The menu's Play button, as big and in the same place on every page that has one, for the page to wire.
kit::ButtonParts AddPlayButton(engine::SceneObject& page);

/// A pointing finger, which hints and tutorials move about. Its origin is the fingertip.
engine::SceneObject& AddFinger(engine::SceneObject& parent);

/// The button that opens the customize popup, for its place on the home tab and for the colour tutorial's copy of it.
kit::ButtonParts AddCustomizeButton(engine::SceneObject& parent, const kit::Place& place = {});

/// The icon of a tab of the tab bar. What hangs from it rises with it when the tab is chosen.
engine::SceneObject& TabIcon(MenuButtons& bar, MenuButtons::MenuButton tab);

/// The amount that floats up from the finger when some is spent.
UiFeedbackAnimation& AddSpendFeedback(engine::SceneObject& overlay, const char* name, const char* icon);

/// Fires whenever it is shown, from the bottom left corner when `side` is -1 and from the bottom right when it is 1.
engine::SceneObject& AddConfettiCannon(engine::SceneObject& parent, float side);

}  // namespace screens
