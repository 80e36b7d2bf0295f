#pragma once

#include <array>

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/SuperHeroType.h"

namespace engine {
class Animator;
}

class Boss;
class Hand;
class HandRotationFollower;
class PetManager;

/// What the runner and the idle prototype's row have alike: the hands that they borrow from their pools, the three
/// stat counters that gates move, the second's lock between two gates, the debuffs taken in turn, and the parts of
/// the row that the finish and the marketing scenes reach. Each builds its row in its own way.
class HandRowPlayer : public engine::Component {
public:
    SuperHeroType HeroType = SuperHeroType::Null;  ///< Of the last row built; Null for the saved choice.
    float _minFireRate = 0.4f;
    float _maxRange = 25;
    float _fireRateMultiplier = 0;  ///< Seconds off the volley interval for each count.
    float _rangeMultiplier = 0;
    float _damageMultiplier = 0;
    int _fireRateCount = 0;
    int _rangeCount = 0;
    int _damageCount = 0;
    engine::Ref<engine::Animator> _animator;  ///< Its object holds the hands when there is no container.
    engine::Ref<engine::SceneObject> _handContainer;
    engine::Ref<engine::SceneObject> _levelUpParticle;

    bool reachedBoss = false;
    bool canAim = false;
    bool mouseWasDown = false;  ///< The present press began before aiming was allowed.
    engine::Vec3 bossHitPos;
    engine::LayerMask layermask = 0;  ///< What the aiming ray can hit.
    engine::Ref<HandRotationFollower> handRotationFollower;

    // Marketing scenes.
    engine::Ref<engine::SceneObject> finishBossCam;
    engine::Ref<Boss> finishBoss;
    engine::Ref<engine::SceneObject> Timer;  ///< Carries the text of the countdown.
    bool hasJoin = false;

    engine::Ref<::PetManager> PetManager;
    engine::Ref<engine::SceneObject> PetParent;
    int debuffIndex = 0;

    /// The hands belong to their pools; the row only borrows them.
    engine::List<engine::Ref<Hand>>& Weapons() { return _weapons; }
    int WeaponCount() const { return int(_weapons.size()); }
    engine::Ref<Hand> GetFirstWeapon() const { return _weapons[0]; }
    bool CanTriggerGate() const { return _canTriggerGate; }
    float MinFireRate() const { return _minFireRate; }
    float MaxRange() const { return _maxRange; }
    /// These three add to their counter.
    void SetFireRateCount(int count) { _fireRateCount += count; }
    void SetRangeCount(int count) { _rangeCount += count; }
    void SetDamageCount(int count) { _damageCount += count; }

    /// Rebuilds the row as `count` hands of a hero; with Null the present hands stay and the row only grows.
    virtual void SetWeapons(int count, SuperHeroType heroType) = 0;

    /// Within a second of the last gate only a forced one acts.
    void HitGate(GateEnumType gateType, int count, bool forceTrigger = false);
    engine::Sequence GateTriggerReset();

protected:
    /// The next of the debuffs in turn, taken as a gate of one less.
    void TakeNextDebuff();

    engine::List<engine::Ref<Hand>> _weapons;
    bool _canTriggerGate = false;
    bool _canTrigger = false;  ///< Off once the run has ended, so that it ends only once.
    engine::SequenceHandle _fireCoroutine;

private:
    static constexpr std::array _debuffList{GateEnumType::FireRate, GateEnumType::Range, GateEnumType::Damage};
};
