#pragma once

#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"

namespace screens {

/// The places down the two edges of the home tab: left, right, then the same a row lower.
enum class SideSpot { Leaderboard, DoubleHand, TierUp };

/// A square button with a picture, and its `label` on a tag underneath.
kit::ButtonParts AddSideButton(scenes::RunnerScene& s, std::string name, SideSpot spot, const char* icon,
                               std::string caption, engine::Color color = palette::Sky);

}  // namespace screens
