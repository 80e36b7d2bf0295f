#include "content/scenes/CrowdTrial.h"

#include "content/Measures.h"
#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "content/templates/RoadItems.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolHelper.h"
#include "game/marketing/CheatMenu.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int Hands = 6;
constexpr int FullCrowd = 50;
constexpr int HottestFever = 3;
/// Past the first pet's level, so that a pet fires beside the row too, and on the first theme's road.
constexpr int TrialLevel = 21;

/// Holds the row at one strength, whatever its gates give, so that every hero is measured alike.
class TrialRow : public Component {
public:
    void NextHero() {
        _hero = (_hero + 1) % UnlockableHeroCount;
        GameManager::Instance().Player->SetWeapons(Hands, SuperHeroType(_hero));
    }

    void StartFever() { FeverModeManager::Instance().EnableFeverMode(HottestFever); }

private:
    void OnFrame() override {
        const GameManager& game = GameManager::Instance();
        if (!game.IsGameInProgress()) return;
        Player& row = *game.Player;
        if (row.WeaponCount() != Hands) row.SetWeapons(Hands, SuperHeroType(_hero));
        row._fireRateCount = 100;
        row._rangeCount = 24;
        row._damageCount = 16;
    }

    int _hero = 0;
};

ObstacleForEditor Pair(std::string_view item, int value) {
    ObstacleForEditor pair;
    pair.LevelItem = templates::RoadItem(item);
    pair.ObstaclePlacement = ObstaclePlacement::LeftAndRight;
    pair.LeftValueMin = pair.LeftValueMax = pair.RightValueMin = pair.RightValueMax = value;
    pair.xSpace = measures::PairX;
    pair.zSpace = 10;
    return pair;
}

}  // namespace

void BuildCrowdTrial(Scene& scene) {
    BuildRunnerScene(scene, [](RunnerScene& s) {
        const auto level =
            std::make_shared<LevelData>(LevelData{.Level = TrialLevel, .FinishLine = s.levels->DefaultFinishLine});
        s.data.Level = TrialLevel;
        level->Roads.resize(20);
        for (int i = 0; i < 25; ++i)
            level->Obstacles.insert(level->Obstacles.end(), {Pair("Crowd", FullCrowd), Pair("StatGate", 1)});
        s.levels->Levels = {level};
        s.pools->PrepareEveryHero = true;  // "Next Hero" is this level's hero gate.
        s.cheats->_showHints = false;       // the keys' legend would lie over the trial's own buttons

        TrialRow& row = s.AddManager<TrialRow>("Trial Row");
        kit::Button(s.run->Object(), "Next Hero", {kit::BottomRight, {-96, 48}, {168, 60}},
                    {.text = "Next Hero", .color = palette::Sky})
            .onClick.Wire(row, &TrialRow::NextHero);
        kit::Button(s.run->Object(), "Fever", {kit::BottomLeft, {96, 48}, {168, 60}}, {.text = "Fever"})
            .onClick.Wire(row, &TrialRow::StartFever);
    });
}

}  // namespace scenes
