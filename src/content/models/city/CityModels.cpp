#include "content/models/city/CityModels.h"

// Plain blocks that stand in for the city's models until they are drawn.

namespace models::city {

using kit::Shape;

engine::Int2 Footprint(BuildingType kind) {
    switch (kind) {
        case BuildingType::Headquarter: return {4, 4};
        case BuildingType::BuildersHut: return {2, 2};
        case BuildingType::GoldMine:
        case BuildingType::Science:
        case BuildingType::DiamondMine: return {3, 3};
    }
    return {1, 1};
}

int LevelCount(BuildingType /*kind*/) {
    return 5;
}

std::vector<Shape> BuildingLevels(BuildingType kind, ThemeType /*theme*/) {
    const engine::Int2 cells = Footprint(kind);
    const engine::Vec3 size{cells.x * 0.5f, 0.4f, cells.y * 0.5f};
    std::vector<Shape> levels;
    for (int level = 0; level < LevelCount(kind); ++level) {
        const float shrink = 1 - 0.12f * float(level);
        levels.push_back(kit::Box({size.x * shrink, size.y, size.z * shrink})
                             .Move(size.x / 2, size.y * (float(level) + 0.5f), size.z / 2));
    }
    return levels;
}

SquareModel Square(ThemeType /*theme*/) {
    const Shape edge = kit::Box({4, 0.3f, 0.2f}).Move(0, 0.4f, 0);
    return {.floor = kit::Box({4, 0.25f, 4}).Move(0, 0.125f, 0),
            .leftEdge = edge.Turn(0, 90, 0).Move(-2, 0, 0),
            .rightEdge = edge.Turn(0, 90, 0).Move(2, 0, 0),
            .topEdge = edge.Move(0, 0, 2),
            .bottomEdge = edge.Move(0, 0, -2),
            .pillar = kit::Box({0.3f, 0.8f, 0.3f}).Move(0, 0.4f, 0)};
}

TileModel NewAreaTile(ThemeType /*theme*/) {
    const Shape floor = kit::Box({4, 0.25f, 4}).Move(0, 0.125f, 0);
    const Shape gate = kit::Box({2, 1.5f, 0.3f}).Move(0, 0.75f, 0);
    return {.floor = floor,
            .gate = gate,
            .lastGate = gate,
            .doorLeft = kit::Box({1, 1.4f, 0.2f}).Move(-0.5f, 0.7f, 0),
            .doorRight = kit::Box({1, 1.4f, 0.2f}).Move(0.5f, 0.7f, 0),
            .bridge = kit::Box({4, 0.2f, 1.5f}).Move(4, 0.1f, 0),
            .umbraPart = kit::Box({2, 1, 2}).Move(7, 0.5f, 0),
            .wall = kit::Box({4, 1, 0.3f}).Move(0, 0.5f, 0)};
}

}  // namespace models::city
