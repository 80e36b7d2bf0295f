#pragma once

#include "engine/Core.h"
#include "game/city/PlacementData.h"

/// How many more of one kind may be placed.
struct BuildingAmount {
    BuildingType buildingType = BuildingType::Headquarter;
    int amount = 0;
};

/// What one level of a headquarters (or of a hut) lets the player place.
struct HeadquarterLevelBuildings {
    int Level = 0;
    ThemeType themeType = ThemeType::NormalCity;  ///< Not read for huts.
    engine::List<BuildingAmount> buildingsToAdd;
};

/// Grants the right to place more buildings as the headquarters and the huts grow.
class RewardSystem : public engine::Component {
public:
    static inline engine::Ref<RewardSystem> Instance;

    engine::List<HeadquarterLevelBuildings> headquarterLevels;
    engine::List<HeadquarterLevelBuildings> buildershutLevels;

    void LevelUpHeadquarter(int newHeadquarterLevel, ThemeType themeType);
    void LevelUpBuildersHut(int newBuildersHutLevel);
    void AddBuildings(BuildingType buildingType, int amount);

private:
    void OnCreate() override { Instance = this; }
};
