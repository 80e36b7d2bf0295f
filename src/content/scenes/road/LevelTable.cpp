#include "content/scenes/road/LevelTable.h"

#include "content/templates/RoadItems.h"
#include "engine/storage/Stores.h"
#include "game/core/NameTable.h"
#include "game/core/level/LevelManager.h"

using namespace engine;

namespace scenes {
namespace {

using enum ObstaclePlacement;
constexpr Named<ObstaclePlacement> Placements[] = {
    {Left, "Left"},
    {Center, "Center"},
    {Right, "Right"},
    {LeftAndCenter, "LeftAndCenter"},
    {CenterAndRight, "CenterAndRight"},
    {LeftAndRight, "LeftAndRight"},
    {LeftCenterRight, "LeftCenterRight"},
    {ObstaclePlacement::Random, "Random"},
    {RandomSingle, "RandomSingle"},
    {RandomDouble, "RandomDouble"},
};

/// Any closer, and a level could run out of items before its road ends, which jams the road feed.
constexpr float LeastSpace = 6;
/// The A/B test shifts the first chance of the templates from here up to the fourteenth.
constexpr int FirstShifted = 10, LeastTemplates = 14;

struct ChanceRow : LevelChance {
    ChanceRow() { MaxLevel = std::numeric_limits<int>::max(); }

    void Fields(Archive& archive) {
        archive("from", MinLevel)("to", MaxLevel)("count", CountInRandomPool);
        archive.Require(MinLevel <= MaxLevel, "to", "must not be below \"from\"");
    }
};

/// "values" serves every lane that has none of its own. Each is a pair: from the first up to but without the second.
struct ItemRow : ObstacleForEditor {
    void Fields(Archive& archive) {
        std::string item, kind = "RandomDefault", placement = "Center";
        List<int> values{0, 0};
        List<ChanceRow> chances;
        archive("item", item)("kind", kind)("placement", placement)("xSpace", xSpace)("zSpace", zSpace);
        archive("values", values)("count", DefaultCountInRandomPool)("chances", chances);
        ReadLane(archive, "left", values, LeftValueMin, LeftValueMax);
        ReadLane(archive, "center", values, CenterValueMin, CenterValueMax);
        ReadLane(archive, "right", values, RightValueMin, RightValueMax);

        LevelItem = templates::RoadItem(item);
        archive.Require(LevelItem != nullptr, "item", "is not listed in RoadItems.cpp");
        archive.Require(GateNamed(kind).has_value(), "kind", "is not a kind of gate");
        archive.Require(FindValue(Placements, placement).has_value(), "placement", "is not a placement");
        archive.Require(zSpace >= LeastSpace, "zSpace", "must be at least 6");
        GateEnumType = *GateNamed(kind);
        ObstaclePlacement = *FindValue(Placements, placement);
        LevelPoolSettings.assign(chances.begin(), chances.end());
    }

    static void ReadLane(Archive& archive, const char* key, List<int> bounds, int& min, int& max) {
        archive(key, bounds).Require(bounds.Count() == 2 && bounds[0] <= bounds[1], key, "must be two rising numbers");
        min = bounds[0];
        max = bounds[1];
    }
};

/// A level laid out by hand, which the generator leaves alone. Its items come in this order, and the last should
/// stand before the finish: the feed stops at the finish only on a generated level.
struct HandMadeRow {
    int level = 0, roads = 0;
    List<ItemRow> items;

    void Fields(Archive& archive) {
        archive("level", level)("roads", roads)("items", items);
        archive.Require(level >= 1, "level", "must be 1 or more");
        archive.Require(roads >= 1, "roads", "must be 1 or more");
        archive.Require(!items.empty(), "items", "must not be empty");
    }
};

struct LevelTable {
    List<ItemRow> items;
    ItemRow addHandGate, heroGate, fireGate, iceGate, lightningGate, teseract, feverGate;
    List<HandMadeRow> handMade;

    void Fields(Archive& archive) {
        archive("items", items)("addHandGate", addHandGate)("heroGate", heroGate);
        archive("handMade", handMade);
        archive("fireGate", fireGate)("iceGate", iceGate)("lightningGate", lightningGate);
        archive("teseract", teseract)("feverGate", feverGate);

        archive.Require(items.Count() >= LeastTemplates, "items", "must have at least 14 entries");
        archive.Require(items.front().LevelPoolSettings.empty(), "items", "must start with one that suits every level");
        for (int i = FirstShifted; i < LeastTemplates; ++i)
            archive.Require(!items[i].LevelPoolSettings.empty(), "items", "10 to 13 must each have a chance");
    }
};

}  // namespace

void LoadLevelTable(LevelManager& levels) {
    const auto table = LoadTable<LevelTable>("levels");
    levels.Obstacles.assign(table.items.begin(), table.items.end());
    levels.SpecialAddWeaponGate = table.addHandGate;
    levels.RandomHandGate = table.heroGate;
    levels.FireGate = table.fireGate;
    levels.IceGate = table.iceGate;
    levels.LightningGate = table.lightningGate;
    levels.Teseract = table.teseract;
    levels.FeverGate = table.feverGate;
    levels.RewardedGate = templates::RoadItem("RewardedGate")->prefabs.front();
    levels.DefaultFinishLine = templates::RoadItem("Finish")->prefabs.front();
    levels.Levels.clear();
    for (const HandMadeRow& row : table.handMade) {
        levels.Levels.push_back(std::make_shared<LevelData>(LevelData{.Level = row.level,
                                                                      .Obstacles = {row.items.begin(), row.items.end()},
                                                                      .FinishLine = levels.DefaultFinishLine}));
        levels.Levels.back()->Roads.resize(row.roads);
    }
}

}  // namespace scenes
