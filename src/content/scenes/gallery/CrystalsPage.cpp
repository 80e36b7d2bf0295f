/*
 * Hangs copies of the crystal templates on a tilted wall, four to a row, and puts the icon of each
 * level in a grid on the cloth behind them. The templates themselves stay as they are, since only
 * their copies are placed.
 */
#include "content/kit/Interface.h"
#include "content/models/merge/Crystals.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/Crystals.h"
#include "game/merge/board/Chest.h"

using namespace engine;

namespace scenes {

void BuildCrystalsPage(SceneObject& stage) {
    constexpr int Columns = 4;
    constexpr Vec2 Pitch{1.3f, 1.27f};

    // A wall that leans back, to stand square to the camera.
    SceneObject& wall = stage.AddChild("Wall", {0, 6, 0}).SetLocalAngles({20, 0, 0});
    SceneObject& cloth = kit::WorldCanvas(wall, "Cloth", {0, 0, 0.8f}, {600, 900});
    cloth.Get<Canvas>()->sortOrder = -1;
    kit::Stretched(cloth, "Plate", kit::Inset(), kit::PanelSprite(palette::Well, 36));

    for (int index = 0; const Ref<Chest>& crystal : templates::Crystals()) {
        // Index 5 gives (-0.5, 1.5), which Pitch turns into (-0.65, 1.905); the division drops its
        // remainder before the cast.
        const Vec2 at{float(index % Columns) - 1.5f, 2.5f - float(index / Columns)};
        crystal->Object().Copy(wall).SetLocalPosition({at * Pitch, 0}).SetLocalAngles({-45, 0, 0});
        ++index;
    }

    SceneObject& icons = kit::Grid(cloth, "Icons", {.at = {70, -358}}, 7, 2);
    for (int level = 1; level <= models::CrystalCount; ++level) {
        kit::Picture(icons, "Icon", {.size = {44, 44}}, templates::CrystalIcon(level));
    }
}

}  // namespace scenes
