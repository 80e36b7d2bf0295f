#pragma once

#include "content/scenes/Showroom.h"

// A station is a page (see scenes/Showroom.h): declare it here and give it a row in Workshop.cpp.

namespace scenes {

void BuildMotionStation(engine::SceneObject& stage);
void BuildSpawnerStation(engine::SceneObject& stage);
void BuildRunnerStation(engine::SceneObject& stage);
void BuildCharacterStation(engine::SceneObject& stage);
void BuildHandStation(engine::SceneObject& stage);
void BuildBehaviourStation(engine::SceneObject& stage);
void BuildPanelStation(engine::SceneObject& stage);
void BuildEasingStation(engine::SceneObject& stage);
void BuildSoundStation(engine::SceneObject& stage);
void BuildRecordStation(engine::SceneObject& stage);
void BuildServiceStation(engine::SceneObject& stage);
void BuildUnlockStation(engine::SceneObject& stage);
void BuildWaveStation(engine::SceneObject& stage);
void BuildSlicerStation(engine::SceneObject& stage);
void BuildItemStation(engine::SceneObject& stage);
void BuildPetStation(engine::SceneObject& stage);

}  // namespace scenes
