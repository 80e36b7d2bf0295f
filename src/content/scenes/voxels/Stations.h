#pragma once

#include "content/scenes/Showroom.h"

// A station is a page (see scenes/Showroom.h): declare it here and give it a row in VoxelShowcase.cpp. The figures in
// assets/voxels come from tools/sculptor.

namespace scenes {

void BuildFragmentStation(engine::SceneObject& stage);
void BuildShapeStation(engine::SceneObject& stage);
void BuildIslandStation(engine::SceneObject& stage);
void BuildRubbleStation(engine::SceneObject& stage);

void BuildCakeStation(engine::SceneObject& stage);
void BuildRocketStation(engine::SceneObject& stage);
void BuildPiggyBankStation(engine::SceneObject& stage);
void BuildCactusStation(engine::SceneObject& stage);
void BuildCrashStation(engine::SceneObject& stage);
void BuildRadioStation(engine::SceneObject& stage);
void BuildRobotStation(engine::SceneObject& stage);

}  // namespace scenes
