/*
 * Follows the game's state from call to call and sums up each won level in one line. Watch
 * compares the state with that of the call before: entering play starts a fresh run, staying in it
 * samples the row, and leaving it counts a win or a loss. A win composes the line, which waits
 * until Report adds the purchases made since and logs it. A run that begins and ends between two
 * calls goes unseen.
 */
#include "playtest/PaceLog.h"

#include "content/Measures.h"
#include "engine/Physics.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"
#include "playtest/GameReport.h"

using namespace engine;

namespace playtest {
namespace {

/// How far down the boss is as its bar and the results show it: of the share it must lose, not of all its voxels, so
/// that 100% is a fall for every boss, whatever its own share.
int BossDown() {
    return BossManager::instance ? BossManager::instance->PercentDown() : 0;
}

std::string Ending(const Player& row, int bossAtStart) {
    // Without this, a level that never got to the boss would read as one where the boss stands.
    if (!row.reachedBoss) return "no boss";
    const int down = BossDown();
    return fmt::format("boss {} from {}% to {}% down ({})", DataManager::Instance().BossIndex + 1, bossAtStart, down,
                       down == 100 ? "fell" : "stands");
}

}  // namespace

void PaceLog::Watch() {
    // Stores the new state and hands back the old one in a single step.
    const std::string before = std::exchange(_state, CurrentStateName());
    const bool entered = _state != before;
    if (_state == GameStateName::GameInProgress) {
        // Before the first sample, which would otherwise land in the previous run.
        if (entered) BeginRun();
        WatchRun(*GameManager::Instance().Player);
    } else if (before == GameStateName::GameInProgress) {
        // Leaving play for any state but Win counts as a loss, and losses add up until the next
        // win.
        _state == GameStateName::Win ? NoteWin(*GameManager::Instance().Player) : void(++_losses);
    }
}

void PaceLog::Report() {
    if (_win.empty()) return;
    // Taking the line out empties it, so a level is logged once. With 40 purchases at the win and
    // 43 now, it says "bought 3".
    Log::Info("{}, bought {}", std::exchange(_win, {}), DataManager::Instance().TotalPurchasedChest - _purchasesAtWin);
}

void PaceLog::BeginRun() {
    // Whatever is not named here goes back to its default, the gate counts and their last
    // positions included.
    _run = {.level = DataManager::Instance().Level, .startedAt = Time::PreciseUnscaledNow()};
}

void PaceLog::WatchRun(Player& row) {
    // Sampling stops at the boss, so bossAtStart keeps the share from before the fight, for Ending
    // to set against the one at the win.
    if (row.reachedBoss) return;
    _run.bossAtStart = BossDown();
    // Noted on the way, since a new hero's slots take over at the win.
    _run.damage = row.DamageSum();
    _run.gateDamage = row.Damage();
    _run.fireRate = row.FireRate();
    _run.range = row.Range();
    if (const FeverModeManager& fever = FeverModeManager::Instance(); fever.IsInFeverMode())
        _run.fever = std::max(_run.fever, fever.FeverLevel);

    // The box is centred 2 units ahead of the row and moves along with it.
    const Vec3 justAhead(0, measures::RowY, row.Position().z + 2);
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(justAhead, {measures::RoadWidth, 1, 3}, {}, MaskOf(Layers::Gate))) {
        const Ref<Gate> gate = collider->Get<Gate>();
        if (!gate) continue;
        // Gates of any other type give null and are not counted.
        Run::Gates* gates = gate->_gateTypes == GateEnumType::AddWeapon     ? &_run.hand
                            : gate->_gateTypes == GateEnumType::Split       ? &_run.split
                            : gate->_gateTypes == GateEnumType::Penetration ? &_run.pierce
                                                                            : nullptr;
        // A gate stays in the box over several calls, so only one further on than the last counts:
        // seen at 40, 40 and 55, that makes two. A pair of the same type side by side counts as
        // one.
        if (!gates || gate->Position().z <= gates->lastZ) continue;
        gates->lastZ = gate->Position().z;
        ++gates->count;
    }
}

void PaceLog::NoteWin(Player& row) {
    const DataManager& data = DataManager::Instance();
    const BuffManager& buffs = BuffManager::Instance();
    // The mark from which Report counts what the shopping bought.
    _purchasesAtWin = data.TotalPurchasedChest;
    _win = fmt::format(
        "level {}: {:.0f} s, losses {}, coins {}, gifts {}, hero {}, hands {} (hand gates {}), split {}/{}, "
        "pierce {}/{}, damage {:.1f} ({:.1f} from gates), fire rate {:.2f}, range {:.1f}, fever {}, "
        "past the line {:.0f}, {}, heroes {}",
        _run.level, Time::PreciseUnscaledNow() - _run.startedAt, std::exchange(_losses, 0), row.GainedCoinOnLevel,
        data.Gifts.Count(), NameOf(row.GetFirstWeapon()->SuperHeroType), row.WeaponCount(), _run.hand.count,
        int(buffs.BulletsCanSplit), _run.split.count, int(buffs.CanPierce), _run.pierce.count, _run.damage,
        _run.gateDamage, _run.fireRate, _run.range, _run.fever,
        row.Position().z - FinishRoad::instance->Position().z - measures::FinishLineZ, Ending(row, _run.bossAtStart),
        data.WeaponMaxIndex + 1);
}

}  // namespace playtest
