#pragma once

#include "content/kit/Interface.h"

/// The measures that the screens of scene 1 share, in canvas units.
namespace screens {

inline constexpr float TopBarHeight = 84;
inline constexpr float TabBarHeight = 104;
/// The line along which the balances and the settings button stand.
inline constexpr float TopBarY = -44;

inline constexpr const char* TicketIcon = "🎫";

}  // namespace screens
