#pragma once

#include <string_view>

/// The names by which the game's four states are registered and switched to.
namespace KorvelEngine::Scripts::Variables::GameStateName {

inline constexpr std::string_view GameInProgress = "GameInProgress";
inline constexpr std::string_view GameOver = "GameOver";
inline constexpr std::string_view Loadout = "Loadout";
inline constexpr std::string_view Win = "Win";

}  // namespace KorvelEngine::Scripts::Variables::GameStateName

namespace GameStateName = KorvelEngine::Scripts::Variables::GameStateName;
