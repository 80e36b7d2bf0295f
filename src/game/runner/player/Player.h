#pragma once

#include <string_view>

#include "game/runner/player/HandRowPlayer.h"

namespace engine {
class BoxCollider;
class Slider;
}  // namespace engine

namespace KorvelEngine::Scripts::Characters {
class CharacterController;
}

/// The runner: a row of hero hands with its three stats, its volleys, and its answer to all that it runs into.
/// The row is in Player.cpp, the firing in PlayerFiring.cpp and the reactions in PlayerReactions.cpp.
class Player : public HandRowPlayer {
public:
    using MovementController = KorvelEngine::Scripts::Characters::CharacterController;

    /// Seconds between the volleys of a row that nothing has improved.
    static constexpr float SlowestFireRate = 1.1f;
    /// What each science level adds in a city battle: a tenth more damage and range, a tenth of a second off the
    /// time between volleys.
    static constexpr float SciencePerLevel = 0.1f;
    /// A bare hand takes eight shots to fell a city enemy, a hand in full gear far fewer.
    static constexpr float BattleDamageScale = 3;

    engine::Ref<MovementController> _characterController;

    bool _canHitBoss = false;
    int bossShotsLeft = 0;  ///< Of the boss volley, which the boss's screen counts down.
    engine::Ref<engine::SceneObject> bossTransform;
    engine::Ref<engine::Component> HapticFeedbacks;

    // Marketing scenes.
    engine::Ref<engine::Slider> playerHealthSlider;

    engine::Ref<engine::SceneObject> PetClouds;

    // The city battle.
    engine::List<engine::Ref<engine::SceneObject>> IdleHandFormationList;
    engine::List<engine::Ref<engine::SceneObject>> IdleStandList;
    engine::List<engine::Ref<engine::BoxCollider>> IdleStandColliders;
    engine::List<engine::SequenceHandle> IdleHandFireCoroutines;

    int GainedCoinOnLevel = 0;

    engine::Ref<MovementController> CharacterController() const { return _characterController; }
    bool CanHitBoss() const { return _canHitBoss; }

    // Stats. A fire rate is the seconds between two volleys.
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

    // The row.
    /// Back to the start of the road with the saved hero and fresh counters.
    void ResetGun();
    void SetWeapons(int count, SuperHeroType heroType) override;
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
    using HandRowPlayer::HitGate;
    /// A rewarded gate is paid for first, with a ticket or a video; `gateType` is its drawn stat index.
    void HitGate(GateEnumType gateTypes, bool rewarded, int gateType, int gateCount);
    void DebuffPlayer();
    void Rebound(bool isMoneyTank);
    void GameOver();
    void GetHit(Hand& getHitHand);
    void DebugWin();
    void CpiJoin();
    void CpiDispose();

private:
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
};
