#pragma once

#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"

namespace screens {

/// The places that the home tab leaves free: its top corners, and the strip beside the board, over the Buy button.
namespace SideSpot {
inline constexpr kit::Place TopLeft{kit::TopLeft, {40, -34}};
inline constexpr kit::Place TopRight{kit::TopRight, {-46, -34}};
inline constexpr kit::Place OverBuy{kit::BottomLeft, {38, HomeButtonsHeight + 62}};
}  // namespace SideSpot

/// A square button with a picture, and its `label` on a tag underneath.
kit::ButtonParts AddSideButton(scenes::RunnerScene& s, std::string name, const kit::Place& spot, const char* icon,
                               std::string caption, engine::Color color = palette::Sky);

}  // namespace screens
