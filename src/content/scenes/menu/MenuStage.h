#pragma once

#include "content/kit/Interface.h"

// The menu's world. Its camera has no perspective and looks along z, so things in it are laid out like a screen.

namespace scenes {

struct RunnerScene;

/// The stage's units to one of the interface.
inline constexpr float StageUnit = 1.0f / 66;

/// What lies over what, of the flat things on the stage. Crystals and their effects are at 0, and their numbers at 2.
enum StageOrder { SkyOrder = -4, TrayOrder, CellOrder, OfferOrder = 1, BadgeOrder = 3 };

/// The sky, the camera, and the empty holders that the board and the heroes go into.
void AddMenuStage(RunnerScene& s);
/// Everything that is dragged, dropped or turned on the home tab. It needs the roster and the home tab's buttons.
void AddMergeBoard(RunnerScene& s);

/// A canvas on the stage whose units are as large as the screen's.
engine::SceneObject& AddStageCanvas(RunnerScene& s, engine::SceneObject& parent, std::string name,
                                    engine::Vec3 position, engine::Vec2 size, StageOrder order);

}  // namespace scenes
