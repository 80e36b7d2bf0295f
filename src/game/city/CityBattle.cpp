/*
 * Runs the enemy side of a city battle and words the texts around it. The frame update watches the
 * game's state: it starts one sending sequence when a battle is in progress in the city, and stops
 * it when that ends. While the sequence runs it holds MoreToCome on the enemy manager, which both
 * its normal end and Stop have to clear. Strength reads the same mission choice as the battle, so
 * the promise matches what is sent for an equal square count.
 */
#include "game/city/CityBattle.h"

#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/cards/CardManager.h"
#include "game/runner/SuperHeroType.h"
#include "game/runner/enemies/Enemy.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/enemies/EnemySpawner.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

/// The spawner wakes what it sent every tenth of a second; past this, whatever was sent stands on the field.
constexpr float WakeSeconds = 0.25f;

}  // namespace

const CityBattle::Mission* CityBattle::MissionFor(int squares) const {
    const Mission* found = nullptr;
    for (const Mission& mission : Missions) {
        // Relies on the rising order, as the last match wins: with missions from 0, 3 and 6, a
        // count of 4 picks the one from 3. The first entry is taken whatever the count, so only an
        // empty list gives null.
        if (!found || mission.FromSquare <= squares) found = &mission;
    }
    return found;
}

void CityBattle::OnFrame() {
    const GameManager& game = GameManager::Instance();
    if (!game.IsIdleScene || !game.IsGameInProgress()) {
        if (_started) Stop();
        return;
    }
    if (_started || !Spawner) return;
    // Set before the mission is looked up, so a city without missions is not searched again every
    // frame.
    _started = true;
    _seated = game.Player ? game.Player->WeaponCount() : 0;
    if (const Mission* mission = MissionFor(DataManager::Instance().SpawnedSquareCount))
        _sending = Run(SendIn(*mission));
}

// Takes the mission by value, so the sequence keeps its own copy across its pauses even if the
// list changes.
Sequence CityBattle::SendIn(Mission mission) {
    const Ref<EnemyManager> field = EnemyManager::Instance;
    if (field) field->MoreToCome = true;
    for (const Waves& wave : mission.Waves) {
        if (wave.NextWaveCountDown > 0) co_await Seconds(wave.NextWaveCountDown);
        for (const Ref<Enemy>& original : EnemySpawner::Shuffled(wave)) {
            Spawner->Spawn(original->Object());
            // With a spacing of 1.5 the pause lies between 0.75 and 2.25 seconds. It follows a
            // wave's last enemy too, so the next wave's countdown comes on top of it.
            co_await Seconds(Random::Range(0.5f, 1.5f) * mission.Spacing);
        }
    }
    co_await Seconds(WakeSeconds);
    if (!field) co_return;
    field->MoreToCome = false;
    // The last enemy may have fallen while the last pause ran.
    GameManager& game = GameManager::Instance();
    if (field->CurrentEnemies.empty() && game.IsGameInProgress()) game.SwitchState(GameStateName::Win);
}

void CityBattle::Stop() {
    _started = false;
    // Leaves an empty handle behind while the old sequence is stopped. A stopped sequence does not
    // reach its own reset of MoreToCome, hence the line below.
    std::exchange(_sending, {}).Stop();
    if (EnemyManager::Instance) EnemyManager::Instance->MoreToCome = false;
}

std::string CityBattle::Strength(int squares) const {
    const Mission* mission = MissionFor(squares);
    if (!mission) return "";
    int enemies = 0, big = 0;
    for (const Waves& wave : mission->Waves) {
        for (const IndividualWave& squad : wave.IndividualWave) {
            enemies += squad.EnemyCount;
            const Ref<Enemy>& kind = squad.EnemyType.Enemy;
            // Goes by the order of the enum: LargeEnemy and whatever is listed after it count as
            // big.
            if (kind && kind->EnemyType >= EnemyType::LargeEnemy) big += squad.EnemyCount;
        }
    }
    const int waves = mission->Waves.Count();
    std::string text = fmt::format("{} {} in {} {}", enemies, enemies == 1 ? "enemy" : "enemies", waves,
                                   waves == 1 ? "wave" : "waves");
    if (big > 0) text += fmt::format(", {} big", big);
    return text;
}

std::string CityBattle::LossAdvice() {
    const DataManager& data = DataManager::Instance();
    List<std::string> hints;
    const Ref<SpecialMissionPanel> panel = SpecialMissionPanel::Instance;
    const int heroes = data.WeaponMaxIndex + 1;
    // Seats count only if there is a hero for them: with 4 heroes, 3 open stands and 1 seated at
    // the start, the hint asks for 2 more.
    const int seats = panel ? std::min(panel->OpenStands(), heroes) : heroes;
    if (_seated < seats)
        hints.push_back(
            fmt::format("Seat {} more {} on the stands.", seats - _seated, seats - _seated == 1 ? "hero" : "heroes"));

    const ::PlacementData* lab = nullptr;
    bool builders = false;  // Every upgrade, the lab's research too, takes a builder.
    for (const ::PlacementData& building : data.PlacementData) {
        if (building.BuildingType == BuildingType::Science) lab = &building;
        builders = builders || building.BuildingType == BuildingType::BuildersHut;
    }
    const ObjectData* labKind = data.IdleDataBase ? data.IdleDataBase->Find(BuildingType::Science) : nullptr;
    // Exactly one branch adds a hint, so the advice is never empty. A lab at level 2 allows level
    // 4 in each stat, and only when all three are there does the hint turn to raising the lab.
    if (lab) {
        // Each stat goes two levels higher for each level of the lab.
        const int top = 2 * lab->BuildingLevel;
        const bool full = data.IdleDamageLevel >= top && data.IdleFireRateLevel >= top && data.IdleRangeLevel >= top;
        if (!builders)
            hints.push_back("Build a Builder's Hut to research in the Science Lab.");
        else
            hints.push_back(full ? "Raise the Science Lab for more research." : "Research in the Science Lab.");
    } else if (labKind && labKind->Count > 0) {
        hints.push_back("Build a Science Lab in the city.");
    } else if (!builders) {
        hints.push_back("Build a Builder's Hut and raise the Main Hall for a Science Lab.");
    } else {
        hints.push_back("Raise the Main Hall to build a Science Lab.");
    }
    if (!CardManager::Instance || CardManager::Instance->CardsDamage() <= 0)
        hints.push_back("Summon cards on the CARDS tab.");
    if (heroes < UnlockableHeroCount) hints.push_back("Win levels to unlock more heroes.");

    constexpr int Shown = 2;
    std::string text;
    // Only the first two hints are shown, so the order in which they are added above is their
    // priority.
    for (int i = 0; i < std::min(Shown, hints.Count()); ++i) text += (i ? "\n" : "") + hints[i];
    return text;
}
