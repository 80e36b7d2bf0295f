#pragma once

#include <array>

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/SuperHeroType.h"

namespace engine {
class Animator;
}

namespace KorvelEngine::Scripts::Characters {
class CharacterControllerIdle;
}

class Boss;
class Hand;
class HandRotationFollower;
class PetManager;

/// The idle prototype's row of hero hands: an earlier version of the city battle with a runner of its own, which
/// fires, passes gates, collects money and ends at the finish line, a money tank or the prize hand. Its hands are
/// the runner's kind and take their range and damage from the runner, as they always have.
class IdlePlayer : public engine::Component {
public:
    using MovementController = KorvelEngine::Scripts::Characters::CharacterControllerIdle;

    SuperHeroType HeroType = SuperHeroType::Null;
    engine::Ref<MovementController> _characterController;
    float _minFireRate = 0.4f;
    float _maxRange = 25;
    float _fireRateMultiplier = 0, _rangeMultiplier = 0, _damageMultiplier = 0;
    int _fireRateCount = 0, _rangeCount = 0, _damageCount = 0;
    engine::Ref<engine::Animator> _animator;  ///< Its object holds the hands when there is no container.
    engine::Ref<engine::SceneObject> _handContainer;
    engine::Ref<engine::SceneObject> _levelUpParticle;

    bool reachedBoss = false;
    bool canAim = false;
    bool mouseWasDown = false;
    engine::Vec3 bossHitPos;
    engine::Ref<engine::SceneObject> finishBossCam;
    engine::Ref<Boss> finishBoss;
    engine::LayerMask layermask = 0;
    engine::Ref<HandRotationFollower> handRotationFollower;
    engine::Ref<engine::SceneObject> Timer;  ///< Carries the countdown's text.
    engine::Ref<::PetManager> PetManager;
    engine::Ref<engine::SceneObject> PetParent;
    engine::Vec3 PetParentStartPos;
    int debuffIndex = 0;
    bool hasJoin = false;

    engine::Ref<MovementController> CharacterController() const { return _characterController; }
    float MinFireRate() const { return _minFireRate; }
    float MaxRange() const { return _maxRange; }
    engine::List<engine::Ref<Hand>>& Weapons() { return _weapons; }
    bool CanTriggerGate() const { return _canTriggerGate; }

    // Stats. A fire rate is the seconds between two volleys.
    float FireRate() const;
    float Range() const;
    float Damage() const;
    float DamageSum() const;
    int WeaponCount() const { return _weapons.Count(); }
    engine::Ref<Hand> GetFirstWeapon() const { return _weapons[0]; }
    void AddWeapon(engine::Ref<Hand> hand) { _weapons.push_back(hand); }
    void SetFireRateCount(int count) { _fireRateCount += count; }
    void SetRangeCount(int count) { _rangeCount += count; }
    void SetDamageCount(int count) { _damageCount += count; }

    // The row.
    void ResetGun();
    /// With Null the present hands stay and the row only grows.
    void SetWeapons(int count, SuperHeroType heroType);
    void SetWeaponsMixed(int count, SuperHeroType heroType, const engine::List<int>& weaponIndexList);
    void DisableAllWeapons();
    void SetWeaponsLocalPositions();
    void ResetWeaponColors();
    void SetCPIView(int level);
    void SetSpeed();
    void FireAnim();
    void IdleAnim();
    void ShowLevelUpParticle();
    void HideLevelUpParticle();
    void BossAnim(std::string_view state);

    // Firing and reactions.
    void StartFire();
    void StopFire();
    /// Within a second of the last gate the next does nothing.
    void HitGate(GateEnumType gateType, int count);
    void DebuffPlayer();
    void Rebound(bool isMoneyTank);
    void GameOver();
    void DebugWin();
    void CpiJoin();
    void CpiDispose();

private:
    static constexpr std::array _debuffList{GateEnumType::FireRate, GateEnumType::Range, GateEnumType::Damage};
    static constexpr engine::Vec3 StartPosition{0, 1.5f, 0};
    static constexpr float MinRange = 0.2f;
    static constexpr float HandScale = 1.5f;  ///< In the world, as in the runner's row.
    static constexpr float HopHeight = 0.3f, HopSeconds = 0.5f, PushBack = 3;
    static constexpr float LandingHeight = 1.1f;
    /// The money tank's rebound: a higher, longer hop back than a bump's, reared up by that many degrees.
    static constexpr float TankHopHeight = 0.8f, TankHopSeconds = 0.7f, TankRearAngle = 28;
    static constexpr float FinishSpeed = 8;
    static constexpr int ArmyChild = 6;  ///< Turns with the aim in a marketing boss scene.

    static engine::Tween Hop(engine::SceneObject& object, engine::Vec3 to);
    /// In the container's units: the hands stand alternately right and left of the first, ever further out.
    static float HandX(int index);

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Sequence Fire(int fireCount, bool bossFire);
    engine::Sequence GateTriggerReset();
    engine::Sequence FireOnceJoined();
    void SeatHand(Hand& hand);
    void HitMoneyTank();
    void ReachBoss(bool withCamera);
    void StartAiming();
    void ReachPrize();
    void CrossFinishLine(engine::SceneObject& line);
    void AimAtBoss();

    engine::List<engine::Ref<Hand>> _weapons;
    bool _canTriggerGate = false;
    bool _canTrigger = false;
    engine::SequenceHandle _fireCoroutine;
};
