/*
 * Joins the rows of the city's table with prefabs, footprints and pictures into the database that
 * the city's code works from. CityDatabase walks the kinds, and for each kind its themes, then
 * copies the tiles, mine rates and stat rows in the order of the table. Its pictures all come from
 * one helper, which stacks a building's meshes up to a level. The table is shared and stays
 * unchanged, while each call makes a database of its own.
 */
#include "content/kit/Model.h"
#include "content/models/city/CityModels.h"
#include "content/scenes/city/CityScene.h"
#include "content/scenes/city/CityTable.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/render/meshes/Portrait.h"
#include "game/city/IdleGridData.h"
#include "game/city/ObjectsDatabaseSO.h"

using namespace engine;

namespace scenes {
namespace {

/// A kind in a city's theme as the city's view sees it at a level, 1 when it is placed: its meshes stack up to it.
Sprite BuildingPicture(BuildingType kind, ThemeType theme, int level = 1) {
    // The values are captured by copy, since the portrait is drawn only when first shown, long
    // after this call has returned.
    return PortraitOf(
        [kind, theme, level](SceneObject& root) {
            const std::vector<kit::Shape> levels = models::city::BuildingLevels(kind, theme);
            // Level 3 puts meshes 0, 1 and 2 on the same root. A level above the last model stops
            // at that model.
            for (int i = 0; i < level && i < int(levels.size()); ++i) kit::Mesh(root, levels[size_t(i)]);
        },
        {.size = {160, 160}, .rotation = {-30, -45, 0}, .outline = 4});
}

}  // namespace

std::shared_ptr<ObjectsDatabaseSO> CityDatabase() {
    // Each boot of the game takes a fresh one, with the counts as shipped.
    const auto database = [] {
        const CityTable& table = LoadCityTable();
        auto made = std::make_shared<ObjectsDatabaseSO>();
        for (const CityTable::Kind& kind : table.kinds) {
            ObjectData record{.Name = kind.name,
                              .BuildingType = kind.type,
                              .Size = models::city::Footprint(kind.type),
                              .Count = kind.count,
                              .Icon = BuildingPicture(kind.type, ThemeType::NormalCity),
                              .BuildingCostAmount = kind.price,
                              .TutorialPanelMessage = kind.tutorialMessage};
            // The index is cast to a ThemeType, so a kind's themes must stand in the table in the
            // order of that enum's values.
            for (int theme = 0; theme < kind.themes.Count(); ++theme) {
                ::Prefabs look{.Building = templates::CityBuilding(kind.type, ThemeType(theme)),
                               .ThemeType = ThemeType(theme),
                               .CityBuildingSprite = BuildingPicture(kind.type, ThemeType(theme))};
                for (const CityTable::Step& step : kind.themes[theme].upgrades)
                    look.UpgradeProperties.push_back({step.seconds, step.cost});
                // Drawn when first shown, as every portrait is.
                const int levels = int(models::city::BuildingLevels(kind.type, ThemeType(theme)).size());
                // Levels count from 1 but the list from 0: the picture of level 3 is
                // LevelSprites[2].
                for (int level = 1; level <= levels; ++level)
                    look.LevelSprites.push_back(BuildingPicture(kind.type, ThemeType(theme), level));
                record.Prefabs.push_back(std::move(look));
            }
            made->objectsData.push_back(std::move(record));
        }
        // Both lists are filled in one pass, so a theme has the same index in each: NormalCity 0,
        // UmbraCity 1.
        for (const ThemeType theme : {ThemeType::NormalCity, ThemeType::UmbraCity}) {
            made->CitySquare.push_back(templates::CitySquare(theme));
            made->CityNewAreaSquare.push_back(templates::CityNewAreaTile(theme));
        }
        for (const CityTable::Mine& level : table.goldMine)
            made->GoldMineCoinProperties.push_back({level.perSecond, level.capacity});
        for (const CityTable::Mine& level : table.diamondMine)
            made->DiamondMineCoinProperties.push_back({level.perSecond, level.capacity});
        // These rows begin at stat level 0, so a row's index is the level itself, unlike the
        // mines' rows, which begin at level 1.
        for (const CityTable::Step& step : table.science)
            made->ScienceStatProperties.push_back({step.seconds, step.cost});
        made->BaseDamage = table.baseDamage;
        made->BaseFireRate = table.baseFireRate;
        made->BaseRange = table.baseRange;
        return made;
    }();
    return database;
}

// Worked out from the table's low corner and the model's footprint, so changing either changes the
// cells here and in the showcase's record.
List<Int3> HeadquarterCells() {
    return IdleGridData::CalculatePositions(LoadCityTable().headquarterCell,
                                            models::city::Footprint(BuildingType::Headquarter));
}

}  // namespace scenes
