#pragma once

#include "content/scenes/RunnerScene.h"
#include "game/services/leaderboard/board/LeaderboardLayout.h"

// The pieces that both leaderboards are made of.
namespace screens {

// The boards lie over the menu's popups, which wait under them, and have popups of their own.
inline constexpr int BoardSortOrder = 10, BoardPopupSortOrder = 20;

inline constexpr engine::Vec2 BoardRowSize{420, 62};

/// The template of a row.
engine::SceneObject& BoardRow();
/// The backgrounds and the medals of the places.
KorvelUtilities::Meta::LeaderboardRankData BoardRanks();
/// Adds one row of the list of leagues.
League& AddLeagueRow(engine::SceneObject& list);

/// Adds the popup that presents a new league, and gives it to `layout`.
engine::SceneObject& AddPromotionPopup(scenes::RunnerScene& s, engine::SceneObject& parent, LeaderboardLayout& layout);
engine::SceneObject& AddCountryPicker(scenes::RunnerScene& s);

}  // namespace screens
