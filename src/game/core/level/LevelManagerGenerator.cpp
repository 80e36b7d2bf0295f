// The half of LevelManager that makes up levels by chance.

#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/services/analytics/AbTestManager.h"

using namespace engine;

namespace {

constexpr int ItemsPerRoadPiece = 4;

// The control group of the A/B test meets the later gates, and four of the templates, this many levels later.
constexpr int ControlGroupDelay = 5;
// These are positions in the `Obstacles` list, so reordering that list moves the delay to other
// templates.
constexpr int DelayedTemplates[] = {10, 11, 12, 13};

// Each gate turns up above its level; all but the first after the control group's delay.
constexpr int AddHandGateLevel = 5, HeroGateLevel = 10, FireGateLevel = 15, IceGateLevel = 30, LightningGateLevel = 45;

// Any group that is not the test group counts as control.
bool IsControlGroup() {
    return AbTestManager::Instance().AbGroup() != AbTestManager::TestGroup;
}

// Two levels share a length: 1 and 2 get 6 pieces, 3 and 4 get 7, up to 9 for 7 and 8. Anything
// outside 1 to 8, zero and below included, gets 10.
int RoadPieceCount(int level) {
    return level >= 1 && level <= 8 ? 6 + (level - 1) / 2 : 10;
}

// Goes by the saved level, not by the one being generated. Only the lower ends of the ranges count
// here; `CountInPool` looks at the upper ends. A template without ranges passes at any level from
// 0 up, and one tagged as a hero gate is held back while the weapon index is 0.
bool IsEligible(const ObstacleForEditor& item) {
    const DataManager& data = DataManager::Instance();
    if (data.Level < 0 || !item.LevelItem) return false;
    const auto isReached = [&](const LevelChance& chance) { return chance.MinLevel <= data.Level; };
    if (!item.LevelPoolSettings.empty() && !item.LevelPoolSettings.Find(isReached)) return false;
    if (data.WeaponIndex > 0) return true;
    const Ref<SceneObject> look = item.LevelItem->prefab();
    return !look || !look->HasTag(Tags::HeroGate);
}

// Where ranges overlap, the one that starts first wins: with 1 to 10 and 5 to 20, level 7 takes
// the count of 1 to 10. A level that no range covers gets the default count, so a template can
// outlast its last range.
int CountInPool(const ObstacleForEditor& item, int level) {
    const LevelChance* earliest = nullptr;
    for (const LevelChance& chance : item.LevelPoolSettings) {
        const bool covers = chance.MinLevel <= level && level <= chance.MaxLevel;
        if (covers && (!earliest || chance.MinLevel < earliest->MinLevel)) earliest = &chance;
    }
    return earliest ? earliest->CountInRandomPool : item.DefaultCountInRandomPool;
}

// A hole among the first items would come up a second or two after the start, before the player has a hand on the
// row; so many items come first, which also shows how the row steers round things.
constexpr int ItemsBeforeAHole = 3;

bool IsHole(const Obstacle& item) {
    const Ref<SceneObject> look = item.LevelItem ? item.LevelItem->prefab() : nullptr;
    return look && look->NameContains("Gap");
}

/// Swaps each hole near the start with the first item further on that is not one, when there is any.
void KeepHolesOffTheStart(LevelData& data) {
    List<Obstacle>& items = data.Obstacles;
    for (int i = 0; i < std::min(ItemsBeforeAHole, items.Count()); ++i) {
        if (!IsHole(items[i])) continue;
        const auto later = std::find_if(items.begin() + ItemsBeforeAHole, items.end(),
                                        [](const Obstacle& item) { return !IsHole(item); });
        // A swap keeps the number of items the same. With holes at 0 and 1 and plain items at 3
        // and 4, the first swap puts a hole at 3, so the second search passes over it and takes 4.
        if (later != items.end()) std::swap(items[i], *later);
    }
}

/// At the end when the level is shorter than that.
void Insert(LevelData& data, int index, const Obstacle& item) {
    if (item.LevelItem) data.Obstacles.insert(data.Obstacles.begin() + std::min(index, data.Obstacles.Count()), item);
}

}  // namespace

// The shift has to come before the pool is built, since it changes the ranges that the pool is
// counted from. The new level is also kept in `Levels`, which shares it with the caller.
LevelDataPtr LevelManager::GenerateLevelData(int level) {
    ApplyAbShift();
    const auto data =
        std::make_shared<LevelData>(LevelData{.Level = level, .Generated = true, .FinishLine = DefaultFinishLine});
    const List<ObstacleForEditor> pool = BuildRandomPool(level);
    for (int piece = 0; piece < RoadPieceCount(_currentLevel); ++piece) {
        data->Roads.push_back(Tracks.front().prefab);
        for (int i = 0; i < ItemsPerRoadPiece; ++i)
            if (const Obstacle* item = GenerateObstacle(pool)) data->Obstacles.push_back(*item);
    }
    if (!_skipFeverGate) AddFeverItems(*data);
    AddSpecialGates(*data);
    // Runs after all the insertions, because they push items along and could bring a hole to the
    // front again.
    KeepHolesOffTheStart(*data);
    Levels.push_back(data);
    return data;
}

// Gives a pointer into `templates`, so the list must outlive its use, or null when nothing fits. A
// template entered several times is drawn that much more often.
const ObstacleForEditor* LevelManager::GenerateObstacle(const List<ObstacleForEditor>& templates,
                                                        std::string_view nameFilter) {
    if (templates.empty()) return nullptr;
    if (nameFilter.empty()) return &Random::Pick(templates);

    const auto matches = [&](const Ref<SceneObject>& look) { return look && look->NameContains(nameFilter); };
    const auto canMatch = [&](const ObstacleForEditor& item) {
        return item.LevelItem && item.LevelItem->prefabs.Find(matches);
    };
    // Without this check, a filter that no template can meet would keep the loop below drawing for
    // ever.
    if (!templates.Find(canMatch)) return nullptr;
    while (true) {
        const ObstacleForEditor& item = Random::Pick(templates);
        if (item.LevelItem && matches(item.LevelItem->prefab())) return &item;
    }
}

void LevelManager::ApplyAbShift() {
    // The shift is added to the templates themselves, so the flag keeps it to one time: a second
    // pass would take a `MinLevel` of 8 to 18 instead of 13.
    if (_abReady || !IsControlGroup()) return;
    _abReady = true;
    for (const int index : DelayedTemplates) {
        // Only the first range starts later; its end and the other ranges stay as they are.
        if (Obstacles.HasIndex(index) && !Obstacles[index].LevelPoolSettings.empty())
            Obstacles[index].LevelPoolSettings.front().MinLevel += ControlGroupDelay;
    }
}

// Turns counts into odds by repeating entries: with counts of 3 and 1, the first template fills
// three of the four places. A negative count is raised to 0 first, as it would turn into a huge
// number when cast to `size_t`.
List<ObstacleForEditor> LevelManager::BuildRandomPool(int level) const {
    List<ObstacleForEditor> pool;
    for (const ObstacleForEditor& item : Obstacles)
        if (IsEligible(item)) pool.insert(pool.end(), size_t(std::max(CountInPool(item, level), 0)), {Obstacle(item)});
    return pool;
}

void LevelManager::AddFeverItems(LevelData& data) const {
    if (!Teseract.LevelItem) return;
    const List<ObstaclePlacement> lanes{ObstaclePlacement::Center, ObstaclePlacement::Left, ObstaclePlacement::Right};
    const int count = data.Level <= 2 ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const Obstacle teseract{.LevelItem = Teseract.LevelItem,
                                .ObstaclePlacement = Random::Pick(lanes),
                                .xSpace = Teseract.xSpace,
                                .zSpace = Teseract.zSpace};
        // The limit is the number of road pieces, not of items, so on 10 pieces with 40 items
        // these land in about the first quarter.
        Insert(data, Random::Range(0, data.Roads.Count()), teseract);
    }
    // Finds the last of them so that the gate comes after them all. The search needs no lower
    // bound, since at least two were just inserted.
    int last = data.Obstacles.Count() - 1;
    while (data.Obstacles[last].LevelItem != Teseract.LevelItem) --last;
    // An offset of at least 2 leaves another item between the last of them and the gate, if the
    // level goes on that far.
    Insert(data, last + Random::Range(2, 4), FeverGate);
}

void LevelManager::AddSpecialGates(LevelData& data) const {
    const DataManager& saved = DataManager::Instance();
    const int delay = IsControlGroup() ? ControlGroupDelay : 0;
    // With the hero gate's level of 10, the test group passes from level 11 and the control group
    // from level 16.
    const auto isPast = [&](int level) { return saved.Level > level + delay; };

    if (saved.Level > AddHandGateLevel) Insert(data, Random::Range(10, 20), SpecialAddWeaponGate);
    if (isPast(HeroGateLevel) && saved.WeaponMaxIndex >= 1) Insert(data, Random::Range(10, 20), RandomHandGate);
    // One outcome of the draw leaves the level without an elemental gate.
    if (isPast(FireGateLevel) && Random::Range(0, 3) != 1) {
        // At most one of these goes into a level. Fire is a candidate from the start, and the
        // others join as their levels are passed, so each has an equal share of the draw.
        List<const Obstacle*> elements{&FireGate};
        if (isPast(IceGateLevel)) elements.push_back(&IceGate);
        if (isPast(LightningGateLevel)) elements.push_back(&LightningGate);
        const Obstacle& element = *Random::Pick(elements);
        Insert(data, Random::Range(3, 13), element);
    }
}
