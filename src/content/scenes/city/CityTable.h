#pragma once

#include "engine/core/List.h"
#include "engine/storage/Archive.h"
#include "game/city/PlacementData.h"

namespace scenes {

/// assets/tables/city.json: every number of the city. Kinds are named as `BuildingType` spells them, cities as
/// `ThemeType` does.
struct CityTable {
    struct Step {
        float seconds = 0, cost = 0;
        void Fields(engine::Archive& archive);
    };
    struct Theme {
        engine::List<Step> upgrades;  ///< One a level; the last is that of the top level, and is never taken.
        void Fields(engine::Archive& archive) { archive("upgrades", upgrades); }
    };
    struct Kind {
        std::string name, kind, tutorialMessage;
        BuildingType type = BuildingType::Headquarter;
        float price = 0;
        int count = 0;               ///< As a new city has it.
        engine::List<Theme> themes;  ///< One a city.
        void Fields(engine::Archive& archive);
    };
    struct Mine {
        float perSecond = 0, capacity = 0;
        void Fields(engine::Archive& archive);
    };
    struct Grant {
        std::string kind;
        BuildingType type = BuildingType::Headquarter;
        int amount = 0;
        void Fields(engine::Archive& archive);
    };
    struct Reward {
        int level = 0;
        std::string city = "NormalCity";
        ThemeType theme = ThemeType::NormalCity;
        engine::List<Grant> grants;
        void Fields(engine::Archive& archive);
    };
    struct Zoom {
        int min = 0, max = 0;
        float start = 0;
        void Fields(engine::Archive& archive);
    };

    /// How many enemies of each kind come in one wave of a special mission, as `EnemyType` orders them.
    struct Wave {
        int small = 0, medium = 0, large = 0, boss = 0;
        float pause = 0;  ///< Seconds after the wave before it was sent in whole.
        void Fields(engine::Archive& archive);
    };
    /// The battle from a count of squares on, until the next row's.
    struct Mission {
        int fromSquare = 0;
        float spacing = 0;  ///< Seconds between two enemies of a wave, on average.
        engine::List<Wave> waves;
        void Fields(engine::Archive& archive);
    };

    engine::Int3 headquarterCell{};            ///< The low corner of a new city's headquarters.
    engine::List<Kind> kinds;                  ///< In the order of the build menu.
    engine::List<Mine> goldMine, diamondMine;  ///< One a level.
    engine::List<Step> science;                ///< One a level of a stat, from 0.
    float baseDamage = 0, baseFireRate = 0, baseRange = 0;
    engine::List<Reward> headquarterRewards, hutRewards;
    Zoom zoom;
    engine::List<Mission> missions;  ///< By rising `fromSquare`.

    void Fields(engine::Archive& archive);
};

/// The table, read and checked once.
const CityTable& LoadCityTable();

}  // namespace scenes
