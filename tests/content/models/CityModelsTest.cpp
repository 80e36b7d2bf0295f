#include "content/models/city/CityModels.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace models::city;

namespace {

constexpr BuildingType Kinds[] = {BuildingType::Headquarter, BuildingType::BuildersHut, BuildingType::GoldMine,
                                  BuildingType::Science, BuildingType::DiamondMine};
constexpr ThemeType Themes[] = {ThemeType::NormalCity, ThemeType::UmbraCity};
constexpr float Slack = 0.001f;

/// The city places a building by its cells, so a level that pokes past them overlaps its neighbour.
TEST(CityModelsTest, EveryLevelOfEveryKindStandsWithinItsFootprint) {
    for (const ThemeType theme : Themes) {
        for (const BuildingType kind : Kinds) {
            const std::vector<kit::Shape> levels = BuildingLevels(kind, theme);
            ASSERT_EQ(std::ssize(levels), LevelCount(kind));
            const Vec3 ground = Vec3(Footprint(kind).x, 0, Footprint(kind).y) * 0.5f;
            for (size_t level = 0; level < levels.size(); ++level) {
                SCOPED_TRACE(fmt::format("kind {}, theme {}, level {}", int(kind), int(theme), level + 1));
                ASSERT_GT(levels[level].TriangleCount(), 0);
                const Bounds bounds = levels[level].Bounds();
                EXPECT_GE(bounds.min.x, -Slack);
                EXPECT_GE(bounds.min.z, -Slack);
                EXPECT_LE(bounds.max.x, ground.x + Slack);
                EXPECT_LE(bounds.max.z, ground.z + Slack);
            }
        }
    }
}

/// The city scene places the border pieces by their names, so one drawn on the wrong side shows up inside a
/// neighbour; and it lays the bridge between squares by the header's numbers.
TEST(CityModelsTest, SquaresAndTilesLieWhereTheCityPutsThem) {
    for (const ThemeType theme : Themes) {
        SCOPED_TRACE(fmt::format("theme {}", int(theme)));
        const SquareModel square = Square(theme);
        EXPECT_NEAR(square.floor.Bounds().max.y, 0.25f, Slack);
        EXPECT_LE(square.floor.Bounds().max.x, 2 + Slack);
        EXPECT_GE(square.floor.Bounds().min.z, -2 - Slack);
        EXPECT_LT(square.leftEdge.Bounds().max.x, -1.5f);
        EXPECT_GT(square.rightEdge.Bounds().min.x, 1.5f);
        EXPECT_GT(square.topEdge.Bounds().min.z, 1.5f);
        EXPECT_LT(square.bottomEdge.Bounds().max.z, -1.5f);

        const TileModel tile = NewAreaTile(theme);
        EXPECT_NEAR(tile.bridge.Bounds().min.x, 2, 0.05f);
        EXPECT_NEAR(tile.bridge.Bounds().max.x, 6, 0.05f);
        EXPECT_GE(tile.umbraPart.Bounds().min.x, 6 - Slack);
        // Each door turns about its outer edge.
        EXPECT_NEAR(tile.doorLeft.Bounds().min.x, tile.leftHinge.x, Slack);
        EXPECT_NEAR(tile.doorRight.Bounds().max.x, tile.rightHinge.x, Slack);
    }
}

}  // namespace
