#pragma once

#include "game/runner/player/HandRowPlayer.h"

namespace KorvelEngine::Scripts::Characters {
class CharacterControllerIdle;
}

/// The idle prototype's row of hero hands: an earlier version of the city battle with a runner of its own, which
/// fires, passes gates, collects money and ends at the finish line, a money tank or the prize hand. Its hands are
/// the runner's kind and take their range and damage from the runner, as they always have.
class IdlePlayer : public HandRowPlayer {
public:
    using MovementController = KorvelEngine::Scripts::Characters::CharacterControllerIdle;

    engine::Ref<MovementController> _characterController;
    engine::Vec3 PetParentStartPos;

    engine::Ref<MovementController> CharacterController() const { return _characterController; }

    // Stats. A fire rate is the seconds between two volleys.
    float FireRate() const;
    float Range() const;
    float Damage() const;
    float DamageSum() const;
    void AddWeapon(engine::Ref<Hand> hand) { _weapons.push_back(hand); }

    // The row.
    void ResetGun();
    /// With Null the present hands stay and the row only grows.
    void SetWeapons(int count, SuperHeroType heroType) override;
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
    void DebuffPlayer();
    void Rebound(bool isMoneyTank);
    void GameOver();
    void DebugWin();
    void CpiJoin();
    void CpiDispose();

private:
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
    engine::Sequence FireOnceJoined();
    void SeatHand(Hand& hand);
    void HitMoneyTank();
    void ReachBoss(bool withCamera);
    void StartAiming();
    void ReachPrize();
    void CrossFinishLine(engine::SceneObject& line);
    void AimAtBoss();
};
