#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/city/PlacementData.h"

/// What one building upgrade from a level takes.
struct UpgradeProperties {
    float UpgradeDuration = 0;  ///< Seconds.
    float UpgradeCost = 0;      ///< Coins.
};

/// What a gold mine of one level makes and holds.
struct GoldMineCoinProperties {
    float CoinsPerSecAmount = 0;
    float CoinsCapacity = 0;
};

/// What a diamond mine of one level makes and holds.
struct DiamondMineCoinProperties {
    float DiamondsPerSecAmount = 0;
    float DiamondsCapacity = 0;
};

/// One science upgrade of a city-battle stat, from one level.
struct ScienceStatProperties {
    float UpgradeDuration = 0;  ///< Seconds.
    float UpgradeCost = 0;      ///< Coins.
};

/// One city's look of a building kind.
struct Prefabs {
    engine::Ref<engine::SceneObject> Building;  ///< The template; it carries a `Building`.
    ::ThemeType ThemeType = ::ThemeType::NormalCity;
    engine::List<::UpgradeProperties> UpgradeProperties;  ///< Entry L - 1 is the upgrade from level L.
    engine::Sprite CityBuildingSprite;                    ///< On the build menu's button.
    engine::List<engine::Sprite> LevelSprites;            ///< Entry L - 1 as it stands at level L.

    /// The picture of a building that stands at a level, as the map shows it.
    const engine::Sprite& SpriteAt(int level) const {
        return level >= 1 && level <= LevelSprites.Count() ? LevelSprites[level - 1] : CityBuildingSprite;
    }
};

/// One kind of building.
struct ObjectData {
    std::string Name;
    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    engine::Int2 Size{1, 1};           ///< Cells along x and z.
    engine::List<::Prefabs> Prefabs;   ///< One a city, in theme order.
    int Count = 0;                     ///< How many the player may still place.
    engine::Sprite Icon;               ///< On the stats panel.
    float BuildingCostAmount = 0;      ///< Coins; placing takes the whole coins of it.
    std::string TutorialPanelMessage;  ///< What the city tutorial says when it asks for one.
};

/// The city's content: its building kinds, its squares and the tables of the mines and of science.
class ObjectsDatabaseSO {
public:
    engine::List<ObjectData> objectsData;
    engine::List<engine::Ref<engine::SceneObject>> CitySquare;            ///< One a city.
    engine::List<engine::Ref<engine::SceneObject>> CityNewAreaSquare;     ///< One a city.
    engine::List<::GoldMineCoinProperties> GoldMineCoinProperties;        ///< Entry level - 1.
    engine::List<::DiamondMineCoinProperties> DiamondMineCoinProperties;  ///< Entry level - 1.
    engine::List<::ScienceStatProperties> ScienceStatProperties;          ///< Entry = the stat's level.
    float BaseDamage = 0, BaseFireRate = 0, BaseRange = 0;

    /// Puts the counts back to those of a new city. Diamond mines keep theirs.
    void Reset();

    /// The first record of that kind, or none.
    ObjectData* Find(::BuildingType kind);
    const ObjectData* Find(::BuildingType kind) const;
    /// Its position in `objectsData`, or -1.
    int IndexOf(::BuildingType kind) const;

    /// The counts, in record order, to be kept with the save.
    engine::List<int> Counts() const;
    /// Takes back what `Counts` gave. Records beyond what was kept keep their shipped counts.
    void SetCounts(const engine::List<int>& counts);
};
