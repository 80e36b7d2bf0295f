#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/city/CityModels.h"
#include "content/scenes/gallery/Pages.h"

using namespace engine;

// The city's models as its camera sees them, from the low corner across the ground. Rows and columns run along the
// screen, so they go diagonally over the world's x and z.

namespace scenes {
namespace {

constexpr float Cell = 0.5f;
const Vec3 Across = Normalized(Vec3(1, 0, -1)), Away = Normalized(Vec3(1, 0, 1));

/// Where a point `right` along the screen and `back` into it lies on the floor.
Vec3 OnScreen(float right, float back) {
    return Across * right + Away * back;
}

/// Every level mesh up to `level`, as the city shows it, with the footprint's middle at `middle`.
void AddBuilding(SceneObject& stage, BuildingType kind, ThemeType theme, int level, Vec3 middle) {
    const Int2 cells = models::city::Footprint(kind);
    SceneObject& place = stage.AddChild("Building", middle - Vec3(float(cells.x), 0, float(cells.y)) * (Cell / 2));
    const std::vector<kit::Shape> levels = models::city::BuildingLevels(kind, theme);
    for (int i = 0; i < level; ++i) kit::Mesh(place, levels[size_t(i)]);
}

void AddBuildings(SceneObject& stage, ThemeType theme) {
    // The tallest at the back, so that nothing hides behind it.
    constexpr BuildingType Rows[] = {BuildingType::Headquarter, BuildingType::Science, BuildingType::GoldMine,
                                     BuildingType::DiamondMine, BuildingType::BuildersHut};
    constexpr float RowBack[] = {6.2f, 3.4f, 1.1f, -1.2f, -3.3f};
    for (int row = 0; row < std::ssize(Rows); ++row) {
        const int top = models::city::LevelCount(Rows[row]);
        const int shown[] = {1, (top + 1) / 2, top};
        for (int column = 0; column < 3; ++column)
            AddBuilding(stage, Rows[row], theme, shown[column], OnScreen(3.1f * float(column - 1), RowBack[row]));
    }
    for (int column = 0; column < 3; ++column) {
        const int top = models::city::LevelCount(BuildingType::Headquarter);
        kit::WorldLabel(stage, fmt::format("{}", std::array{1, (top + 1) / 2, top}[size_t(column)]),
                        {.position = OnScreen(3.1f * float(column - 1), -5) + Vec3(0, 0.1f, 0),
                         .size = 0.7f,
                         .color = palette::Gold,
                         .faceCamera = true});
    }
}

/// A square with its border and pillars, and beside it the tile of the next one, with a gate, a wall, the bridge and
/// what lies across it.
void AddGround(SceneObject& stage, ThemeType theme, Vec3 square, bool lastGate) {
    const models::city::SquareModel ground = models::city::Square(theme);
    SceneObject& at = stage.AddChild("Square", square);
    kit::Mesh(at, ground.floor, {.material = kit::Matte()});
    for (const kit::Shape* edge : {&ground.leftEdge, &ground.rightEdge, &ground.topEdge, &ground.bottomEdge})
        kit::Mesh(at, *edge);
    for (const Vec3& corner : {Vec3(-2, 0, -2), Vec3(2, 0, -2), Vec3(-2, 0, 2), Vec3(2, 0, 2)})
        kit::Mesh(at, ground.pillar, {.position = corner});

    const models::city::TileModel tile = models::city::NewAreaTile(theme);
    SceneObject& next = stage.AddChild("Tile", square + Vec3(0, 0, 4));
    kit::Mesh(next, tile.floor, {.material = kit::Matte()});
    kit::Mesh(next, tile.wall, {.position = {0, 0, 1.85f}});
    if (lastGate) {
        kit::Mesh(next, tile.lastGate);
        // Ajar, to show where they turn.
        kit::Mesh(next, tile.doorLeft.Move(-tile.leftHinge), {.position = tile.leftHinge, .angles = {0, -35, 0}});
        kit::Mesh(next, tile.doorRight.Move(-tile.rightHinge), {.position = tile.rightHinge, .angles = {0, 35, 0}});
    } else {
        kit::Mesh(next, tile.gate);
    }
    // The bridge leaves the tile's far side in the city; here it leaves its right.
    kit::Mesh(next, tile.bridge);
    kit::Mesh(next, tile.umbraPart);
}

}  // namespace

void BuildCityPage(SceneObject& stage) {
    AddBuildings(stage, ThemeType::NormalCity);
}

void BuildUmbraCityPage(SceneObject& stage) {
    AddBuildings(stage, ThemeType::UmbraCity);
}

void BuildCityGroundPage(SceneObject& stage) {
    AddGround(stage, ThemeType::NormalCity, OnScreen(1.1f, -4.5f), true);
    AddGround(stage, ThemeType::UmbraCity, OnScreen(1.1f, 6), false);
}

}  // namespace scenes
