/*
 * Generates levels and checks their length, which special gates they contain and how often. Open
 * starts afresh with a saved player and gives the level manager templates that are no more than
 * names, and Places finds those names again in a generated level. Since the drawing is random,
 * tests repeat it and check bounds, or compare the mean that Frequency returns. Frequency works on
 * the manager and player that the latest Open left behind, so Open has to come first.
 */
#include "content/scenes/RunnerScene.h"
#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/services/analytics/AbTestManager.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::Ge, testing::Le, testing::SizeIs;

namespace {

ObstacleForEditor Item(std::string_view name, List<LevelChance> chances = {}) {
    ObstacleForEditor item{.LevelPoolSettings = std::move(chances)};
    // The prefab builds nothing. Its name is all that Places needs to recognise the item.
    item.LevelItem = std::make_shared<LevelItem>(LevelItem{{Template(name, [](SceneObject&) {})}});
    return item;
}

/// Where in the level the items of that name stand.
std::vector<int> Places(const LevelData& level, std::string_view name) {
    std::vector<int> places;
    for (int i = 0; i < level.Obstacles.Count(); ++i)
        if (level.Obstacles[i].LevelItem->prefabs[0]->Name() == name) places.push_back(i);
    return places;
}

class LevelGeneratorTest : public EngineTest {
protected:
    /// A generator with one plain template, for a player at that level.
    LevelManager& Open(int level, int abGroup = 0, int heroes = 1) {
        Relaunch();
        GameData record;
        record.Level = level;
        // This is the highest owned index, counted from 0, so one hero is stored as 0.
        record.WeaponMaxIndex = heroes - 1;
        // The record must be in the store before the scene opens, so that it is there when the
        // managers start.
        SaveStore::Save(DataManager::RecordKey, record);
        Scenes::Open([=](Scene& scene) {
            scenes::RunnerScene s(scene);
            s.AddManager<AbTestManager>("AbTestManager")._abGroup = abGroup;
            s.AddManager<LevelManager>("LevelManager");
        });
        RunFrames();
        LevelManager& levels = LevelManager::Instance();
        levels.Obstacles = {Item("Plain")};
        levels.Tracks = {{{.prefab = Item("Road").LevelItem}}};
        levels.Teseract = Item("Teseract");
        levels.FeverGate = Item("Fever");
        levels.SpecialAddWeaponGate = Item("AddHand");
        levels.RandomHandGate = Item("Hero");
        levels.FireGate = Item("Fire");
        levels.IceGate = Item("Ice");
        levels.LightningGate = Item("Lightning");
        return levels;
    }

    /// The mean number of such items in a level.
    static float Frequency(std::string_view name) {
        constexpr int Tries = 200;
        size_t count = 0;
        for (int i = 0; i < Tries; ++i)
            count += Places(*LevelManager::Instance().GenerateLevelData(DataManager::Instance().Level), name).size();
        return float(count) / Tries;
    }
};

TEST_F(LevelGeneratorTest, LevelsGrowToTenPiecesOfFourItems) {
    // Six pieces of four make 24 plain items at level 1, and ten make 40 at level 9. Level 70
    // checks that the growth has stopped. Teseracts come on top of these and are counted apart.
    for (const auto& [level, pieces] : {std::pair{1, 6}, {2, 6}, {3, 7}, {6, 8}, {8, 9}, {9, 10}, {70, 10}}) {
        const LevelDataPtr data = Open(level).GenerateLevelData(level);
        EXPECT_EQ(data->Roads.Count(), pieces) << level;
        EXPECT_THAT(Places(*data, "Plain"), SizeIs(4 * pieces)) << level;
        EXPECT_THAT(Places(*data, "Teseract"), SizeIs(level <= 2 ? 2 : 3)) << level;
    }
}

TEST_F(LevelGeneratorTest, TheFeverGateFollowsTheLastTeseractUnlessSkipped) {
    LevelManager& levels = Open(1);
    for (int i = 0; i < 50; ++i) {
        const LevelDataPtr data = levels.GenerateLevelData(1);
        const int last = Places(*data, "Teseract").back();
        EXPECT_LE(last, 6);
        // With the last teseract at item 4, for example, the gate must be item 6 or 7. The single
        // matcher also demands that there is exactly one gate.
        EXPECT_THAT(Places(*data, "Fever"), ElementsAre(AllOf(Ge(last + 2), Le(last + 3))));
    }
    levels._skipFeverGate = true;
    // These are the 6 x 4 plain items and nothing else, so skipping the fever gate leaves out the
    // teseracts too.
    EXPECT_EQ(levels.GenerateLevelData(1)->Obstacles.Count(), 24);
}

TEST_F(LevelGeneratorTest, SpecialGatesComeAtTheirLevelsFiveLaterInTheControlGroup) {
    struct Case {
        const char* gate;
        int level, group, heroes;
        float frequency;
    };
    // Rows stand on either side of a boundary: AddHand is absent at 5 and certain at 6. Group 0
    // still has no Ice at 35, while group 1 already gets it at 31. Hero also needs a second hero,
    // so level 16 with one hero stays at 0.
    const Case cases[] = {
        {"AddHand", 5, 0, 1, 0}, {"AddHand", 6, 0, 1, 1},  {"Hero", 12, 0, 2, 0},      {"Hero", 12, 1, 2, 1},
        {"Hero", 16, 0, 2, 1},   {"Hero", 16, 0, 1, 0},    {"Fire", 20, 0, 1, 0},      {"Fire", 21, 0, 1, 0.67f},
        {"Ice", 35, 0, 1, 0},    {"Ice", 31, 1, 1, 0.33f}, {"Lightning", 50, 0, 1, 0}, {"Lightning", 51, 0, 1, 0.22f},
    };
    for (const Case& c : cases) {
        Open(c.level, c.group, c.heroes);
        // Whole frequencies mean never or once in each level, so they allow no error. At 0.67, the
        // mean of 200 draws typically strays by about 0.03, which 0.1 covers three times over.
        EXPECT_NEAR(Frequency(c.gate), c.frequency, c.frequency == std::floor(c.frequency) ? 0 : 0.1f)
            << c.gate << " at " << c.level;
    }
}

TEST_F(LevelGeneratorTest, TheEarliestWindowWeighsATemplateAndItsDefaultHoldsAfterwards) {
    for (const auto& [level, share] : {std::pair{2, 0.0f}, {4, 0.8f}, {7, 0.5f}}) {
        // Both windows cover level 4, but the one starting at 3 decides, although it is listed
        // second. Its weight of 4 against 1 for Plain gives 4 / 5 = 0.8. At level 7 both windows
        // are over and the weights are equal, hence 0.5.
        Open(level).Obstacles.push_back(Item("Windowed", {{4, 5, 0}, {3, 5, 4}}));
        const float windowed = Frequency("Windowed");
        EXPECT_NEAR(windowed / (windowed + Frequency("Plain")), share, 0.03f) << level;
    }
}

TEST_F(LevelGeneratorTest, HeroGatesWaitUntilALaterHeroIsChosen) {
    Open(3).Obstacles.push_back(Item("Tagged"));
    // The tag on the prefab is what holds the item back, not its name. Changing WeaponIndex is
    // enough to release it, with no reopening.
    LevelManager::Instance().Obstacles.back().LevelItem->prefabs[0]->SetTag(Tags::HeroGate);
    EXPECT_EQ(Frequency("Tagged"), 0);
    DataManager::Instance().WeaponIndex = 1;
    EXPECT_GT(Frequency("Tagged"), 0);
}

TEST_F(LevelGeneratorTest, TheControlGroupsShiftHappensOnce) {
    for (const int group : {0, 1}) {
        LevelManager& levels = Open(9, group);
        // Index 0 stays Plain and the rest become Late. In group 0 the items 10 to 13 move from 8
        // to 8 + 5 = 13, and a shift repeated by the second generation would show as 18.
        levels.Obstacles.resize(15, Item("Late", {{8, 99, 1}}));
        levels.GenerateLevelData(9);
        levels.GenerateLevelData(9);
        for (int i = 9; i < 15; ++i)
            EXPECT_EQ(levels.Obstacles[i].LevelPoolSettings[0].MinLevel, group == 0 && i >= 10 && i <= 13 ? 13 : 8)
                << i;
    }
}

TEST_F(LevelGeneratorTest, NoHoleComesUpAmongTheFirstItems) {
    // Holes drawn twice as often as all else, so that most levels would start with one.
    LevelManager& levels = Open(7);
    levels.Obstacles.push_back(Item("Gap"));
    levels.Obstacles.push_back(Item("Wide Gap"));
    size_t holes = 0;
    for (int i = 0; i < 100; ++i) {
        const LevelDataPtr data = levels.GenerateLevelData(7);
        for (const std::string_view name : {"Gap", "Wide Gap"}) {
            const std::vector<int> places = Places(*data, name);
            EXPECT_TRUE(places.empty() || places.front() >= 3) << name << " at item " << places.front();
            holes += places.size();
        }
    }
    // 100 levels of 8 pieces hold 3200 drawn items, of which two templates in three are holes, so
    // about 2100 are expected. Half of all items is a bound that chance will not miss.
    EXPECT_GT(holes, 100 * 4 * 8 / 2) << "the holes are moved on, not dropped";
}

TEST_F(LevelGeneratorTest, AFilterThatNothingMatchesGivesNone) {
    const List<ObstacleForEditor> templates{Item("Crowd"), Item("Stat Gate")};
    // The filter matches part of a name, and the result points into the list that was passed in,
    // so it is valid only as long as that list.
    EXPECT_EQ(LevelManager::GenerateObstacle(templates, "Gate"), &templates[1]);
    EXPECT_EQ(LevelManager::GenerateObstacle(templates, "Truck"), nullptr);
    EXPECT_EQ(LevelManager::GenerateObstacle({}), nullptr);
}

}  // namespace
