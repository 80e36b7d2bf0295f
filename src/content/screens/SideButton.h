#pragma once

#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"

namespace screens {

/// The places that the home tab leaves free on every screen: those beside the level's title.
namespace SideSpot {
inline constexpr kit::Place TopLeft{kit::TopLeft, {40, -34}};
inline constexpr kit::Place BesideTopLeft{kit::TopLeft, {124, -34}};
inline constexpr kit::Place TopRight{kit::TopRight, {-46, -34}};
/// Across the title from the one beside the top left.
inline constexpr kit::Place BesideTopRight{kit::TopRight, {-124, -34}};
}  // namespace SideSpot

/// A square button with a picture, and its `label` on a tag underneath.
kit::ButtonParts AddSideButton(scenes::RunnerScene& s, std::string name, const kit::Place& spot, const char* icon,
                               std::string caption, engine::Color color = palette::Sky);

}  // namespace screens
