#pragma once

#include "content/kit/Interface.h"

// A station is a page (see scenes/Pager.h): declare it here and give it a row in Workshop.cpp. While it shows, a run
// counts as in progress, and the level, sound and input managers are there.

namespace scenes {

void BuildMotionStation(engine::SceneObject& stage);
void BuildSpawnerStation(engine::SceneObject& stage);
void BuildRunnerStation(engine::SceneObject& stage);
void BuildCharacterStation(engine::SceneObject& stage);
void BuildHandStation(engine::SceneObject& stage);
void BuildEasingStation(engine::SceneObject& stage);
void BuildSoundStation(engine::SceneObject& stage);

/// Puts the player's row on the floor at z -2, firing along z, while the station shows.
void AddFiringRow(engine::SceneObject& stage);

/// A station's own screen: a caption under the title, and a row of buttons above the arrows.
struct Bench {
    Bench(engine::SceneObject& stage, std::string captionText);

    /// Named after its text. Three fit the row.
    engine::Event<>& AddButton(const std::string& text, engine::Color color = palette::Sky) const;

    engine::SceneObject& screen;
    engine::Text& caption;
    engine::SceneObject& buttons;
};

/// Raised when something has won or lost the station's run. The run then simply goes on.
inline engine::Event<> WorkshopRunEnded;

}  // namespace scenes
