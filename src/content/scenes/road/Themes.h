#pragma once

#include "content/models/world/Scenery.h"
#include "game/core/flow/GameManager.h"

namespace engine {
class Archive;
}

namespace scenes {

/// The surroundings of five levels in a row; a row of assets/tables/themes.json.
struct Theme {
    std::string name;
    const models::Scenery* scenery = nullptr;
    models::SceneryColors colors;
    engine::Color sky;  ///< Overhead.
    engine::Color sun;
    engine::Color shade;  ///< What is left of white where the sun does not reach.
    engine::Vec3 sunAngles;

    void Fields(engine::Archive& archive);
};

engine::List<Theme> LoadThemes();

/// Adds a theme's environment and camera, both switched off. The scenery keeps up with `traveller`.
GameManager::ThemeData AddTheme(engine::SceneObject& parent, const Theme& theme, engine::SceneObject& traveller);

}  // namespace scenes
