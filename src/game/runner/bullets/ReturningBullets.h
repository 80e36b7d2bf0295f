#pragma once

#include "game/runner/bullets/HeroBullets.h"

class Follower;

/// A weapon that is held for a moment, thrown, and comes back to the hand.
class ReturningBullet : public ThrownBullet {
public:
    // The reach is the range's RootPower-th root times DistanceMultiplier, so it varies far less than the range.
    float RootPower = 4;
    float DistanceMultiplier = 9;
    bool lerpFirePos = false;  ///< It is on its way back.

    void ResetBullet(float damage) override { Damage = damage; }
    void SetElementMode();

protected:
    ReturningBullet() = default;

    float Reach() const;
    float FlightSeconds() const { return Reach() / _bulletSpeed; }
    /// Sets LastDestination, one reach away along `direction`.
    void AimAlong(engine::Vec3 direction);
    engine::Tween Throw();
    /// Ends the flight; it goes home, or straight to the pool.
    void TurnBack();

private:
    void OnFrame() override;
};

/// Aegisor's shield, which can hit again on its way back when bullets pierce.
class AegisorBullet : public ReturningBullet {
public:
    void PreFire() override;
    void Fire() override;
    void Fire(engine::Vec3 relativePos) override;
    void Close() override;
    void ReadyGateCopy(const Bullet& original, engine::Vec3 aim) override;

private:
    float HoldSeconds() const { return Delay * 1.5f * 0.01f * 0.06f; }
};

/// Volter's hammer, which swings with the hand before it spins away.
class VolterBullet : public ReturningBullet {
public:
    engine::Vec3 colliderSize;  ///< In flight; a hammer in the hand hits nothing.
    engine::Ref<engine::SceneObject> hammersParent;
    engine::Ref<Follower> follower;

    void PreFire() override;
    void Fire() override;
    void Fire(engine::Vec3 relativePos) override;
    void FireBoss(engine::Vec3 hitPos) override;
    void Close() override;
    void ReadyGateCopy(const Bullet& original, engine::Vec3 aim) override;
    void DisposeFollowTarget();

private:
    float HoldSeconds() const { return Delay * 1.5f * 0.01f * 0.1f; }
    void LeaveHand(bool fannedOut);

    engine::Tween _rotateVerticalTween;
    engine::Tween _rotateTween;
    engine::Tween _tumbleTween;
    engine::Tween _colliderTween;
};
