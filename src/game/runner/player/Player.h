#pragma once

#include <array>
#include <string_view>

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/SuperHeroType.h"

namespace engine {
class Animator;
class BoxCollider;
class Slider;
}  // namespace engine

namespace KorvelEngine::Scripts::Characters {
class CharacterController;
}

class Boss;
class Hand;
class HandRotationFollower;
class PetManager;

/// The runner: a row of hero hands with its three stats, its volleys, and its answer to all that it runs into.
/// The row is in Player.cpp, the firing in PlayerFiring.cpp and the reactions in PlayerReactions.cpp.
class Player : public engine::Component {
public:
    using MovementController = KorvelEngine::Scripts::Characters::CharacterController;

    /// Seconds between the volleys of a row that nothing has improved.
    static constexpr float SlowestFireRate = 1.1f;
    /// What each science level adds in a city battle: a tenth more damage and range, a tenth of a second off the
    /// time between volleys.
    static constexpr float SciencePerLevel = 0.1f;
    /// A bare hand takes eight shots to fell a city enemy, a hand in full gear far fewer.
    static constexpr float BattleDamageScale = 3;

    SuperHeroType HeroType = SuperHeroType::Null;  ///< Of the last row built; Null for the saved choice.
    engine::Ref<MovementController> _characterController;
    float _minFireRate = 0.4f;
    float _maxRange = 25;
    float _fireRateMultiplier = 0;  ///< Seconds off the volley interval for each count.
    float _rangeMultiplier = 0;
    float _damageMultiplier = 0;
    engine::Ref<engine::Animator> _animator;  ///< Its object holds the hands when there is no container.
    engine::Ref<engine::SceneObject> _handContainer;
    int _fireRateCount = 0;
    int _rangeCount = 0;
    int _damageCount = 0;
    engine::Ref<engine::SceneObject> _levelUpParticle;

    bool _canHitBoss = false;
    bool reachedBoss = false;
    bool canAim = false;
    int bossShotsLeft = 0;      ///< Of the boss volley, which the boss's screen counts down.
    bool mouseWasDown = false;  ///< The present press began before aiming was allowed.
    engine::Ref<engine::SceneObject> bossTransform;
    engine::Vec3 bossHitPos;
    engine::Ref<engine::Component> HapticFeedbacks;
    engine::LayerMask layermask = 0;  ///< What the aiming ray can hit.
    engine::Ref<HandRotationFollower> handRotationFollower;

    // Marketing scenes.
    engine::Ref<engine::SceneObject> finishBossCam;
    engine::Ref<Boss> finishBoss;
    engine::Ref<engine::Slider> playerHealthSlider;
    engine::Ref<engine::SceneObject> Timer;  ///< Carries the text of the countdown.
    bool hasJoin = false;

    engine::Ref<::PetManager> PetManager;
    engine::Ref<engine::SceneObject> PetParent;
    engine::Ref<engine::SceneObject> PetClouds;

    // The city battle.
    engine::List<engine::Ref<engine::SceneObject>> IdleHandFormationList;
    engine::List<engine::Ref<engine::SceneObject>> IdleStandList;
    engine::List<engine::Ref<engine::BoxCollider>> IdleStandColliders;
    engine::List<engine::SequenceHandle> IdleHandFireCoroutines;

    int GainedCoinOnLevel = 0;
    int debuffIndex = 0;

    engine::Ref<MovementController> CharacterController() const { return _characterController; }
    /// The hands belong to their pools; the row only borrows them.
    engine::List<engine::Ref<Hand>>& Weapons() { return _weapons; }
    int WeaponCount() const { return int(_weapons.size()); }
    engine::Ref<Hand> GetFirstWeapon() const { return _weapons[0]; }
    bool CanTriggerGate() const { return _canTriggerGate; }
    bool CanHitBoss() const { return _canHitBoss; }

    // Stats. A fire rate is the seconds between two volleys.
    float MinFireRate() const { return _minFireRate; }
    float MaxRange() const { return _maxRange; }
    float FireRate() const;
    /// In a city battle these two are the battle's, `IdleRange` of the first hand and `IdleDamage`.
    float Range() const;
    float Damage() const;
    float DamageSum() const;
    /// What a run begins with before any gate, for slots that give these sums; the menu shows them.
    float StartingDamage(float slots) const;
    float StartingFireRate(float slots) const;
    float StartingRange(float slots) const;
    float IdleFireRate(const Hand& hand) const;
    float IdleRange(const Hand& hand) const;
    float IdleDamage() const;
    /// What one hand's bullet takes from a city enemy. The floor of 1 comes before the cards and science, so that
    /// each of them shortens a fight, and the whole is scaled to the city's enemies of 25 health.
    float IdleHandDamage(const Hand& hand) const;
    /// These three add to their counter.
    void SetFireRateCount(int count) { _fireRateCount += count; }
    void SetRangeCount(int count) { _rangeCount += count; }
    void SetDamageCount(int count) { _damageCount += count; }

    // The row.
    /// Back to the start of the road with the saved hero and fresh counters.
    void ResetGun();
    /// Rebuilds the row as `count` hands of a hero; with Null the present hands stay and the row only grows.
    void SetWeapons(int count, SuperHeroType heroType);
    void SetWeaponsMixed(int count, SuperHeroType heroType, const engine::List<int>& weaponIndexList);
    void AddWeapon(engine::Ref<Hand> hand);
    void DisableAllWeapons();
    void SetWeaponsLocalPositions();
    /// A city battle keeps its hands on their formation points.
    void SetIdleWeaponLocalPositions() {}
    void ResetWeaponColors();
    void IdleCanTriggerGate() { _canTriggerGate = true; }
    void SetCPIView(int level);
    void IdleHealthSlider(Hand& hand);

    void ShowLevelUpParticle();
    void HideLevelUpParticle();
    void FireAnim();
    void IdleAnim();
    void SetSpeed();
    void BossAnim(std::string_view state);

    // Firing.
    void StartFire();
    void StopFire();
    engine::Sequence Fire(int fireCount, bool bossFire);
    engine::Sequence FireWeaponCoroutine(engine::Ref<Hand> weapon, bool isRightHand, int fireCount, bool bossFire);
    void StopAllIdleHandFireCoroutines();
    /// Shots for each hand at the boss: from 1 for the slowest row to 5 for the fastest.
    int BossVolleySize() const;
    /// Where shot `shot` of a volley aimed at `aimed` lands: the first there, the others round it on the boss as it now
    /// stands, so that they bite fresh cells instead of flying through the hole that the first ones made.
    engine::Vec3 VolleyPoint(engine::Vec3 aimed, int shot) const;

    // Reactions.
    /// A rewarded gate is paid for first, with a ticket or a video; `gateType` is its drawn stat index.
    void HitGate(GateEnumType gateTypes, bool rewarded, int gateType, int gateCount);
    /// Within a second of the last gate only a forced one acts.
    void HitGate(GateEnumType gateTypes, int gateCount, bool forceTrigger = false);
    engine::Sequence GateTriggerReset();
    void DebuffPlayer();
    void Rebound(bool isMoneyTank);
    void GameOver();
    void GetHit(Hand& getHitHand);
    void DebugWin();
    void CpiJoin();
    void CpiDispose();

private:
    static constexpr std::array _debuffList{GateEnumType::FireRate, GateEnumType::Range, GateEnumType::Damage};
    /// From this level on the pet rides on clouds.
    static constexpr int PetCloudsLevel = 52;

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// What the damage counter gives before the city adds to it.
    float CountedDamage() const;
    engine::Ref<Hand> TakeHand(int rosterIndex);
    void SeatInRow(Hand& hand);
    void SeatInFormation(Hand& hand);
    void ResetPet();

    void AimAtBoss();
    void ReleaseBossVolley();
    engine::Sequence FinishBossFight();

    void HitMoneyTank();
    void StopForGood();
    void ReachBoss();
    void StartAiming();
    void ReachPrize();
    void StartMarketingCountdown();
    void CrossFinishLine(engine::SceneObject& line);
    engine::Sequence FireOnceJoined();

    engine::List<engine::Ref<Hand>> _weapons;
    bool _canTriggerGate = false;
    bool _canTrigger = false;  ///< Off once the level has ended, so that it ends only once.
    engine::SequenceHandle _fireCoroutine;
};
