#pragma once

#include "engine/Core.h"
#include "game/runner/SuperHeroType.h"
#include "game/runner/bullets/ShootSide.h"
#include "game/runner/bullets/SplitData.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace KorvelEngine::Scripts::Pooling {
class PoolableObject;
}

class Hand;

/// The flight of one shot.
struct BulletFlyData {
    float distance = 0;
    float totalDistance = 0;  ///< The world z at which a forward flight ends.
    float duration = 0;       ///< Seconds.
};

/// A pooled projectile, flown by a tween. Targets notice it by contact and tell it so through OnHit.
class Bullet : public engine::Component {
public:
    using PoolHandle = KorvelEngine::Scripts::Pooling::PoolableObject;

    // Set by the template.
    ::SuperHeroType SuperHeroType = ::SuperHeroType::Weblin;  ///< Whose reaction a target plays.
    float _bulletSpeed = 20;                                  ///< Units a second.
    bool closeDelay = false;  ///< It stays out of the pool for a second after closing, so that its particles can fade.
    engine::List<engine::Ref<engine::SceneObject>> bulletMeshs;
    engine::List<engine::Ref<engine::SceneObject>> disableOnElementMode;
    engine::List<engine::Ref<engine::ParticleSystem>> closeParticles;  ///< Each needs an EmitterRateReset.
    bool closeTrailOnElementMode = false;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::List<engine::Ref<engine::SceneObject>> elementParticles;  ///< Fire, ice, lightning.
    engine::List<engine::Ref<engine::SceneObject>> cpiParticles;

    // Set for each shot.
    engine::Ref<engine::SceneObject> followTarget;
    ::BulletFlyData BulletFlyData;
    bool cantThrowBack = false;  ///< It is neither held before its flight nor returned after it.
    engine::Ref<Hand> _hand;     ///< Of single shots only.
    float Damage = 0;
    int BulletLevel = 0;
    float Delay = 0;  ///< The hand's lag, in milliseconds.
    ::ShootSide ShootSide = ::ShootSide::Null;
    engine::Vec3 LastDestination;
    engine::Ref<engine::SceneObject> FirePoint;
    ::SplitAngleData SplitAngleData;

    engine::Ref<PoolHandle> PoolableObject();
    engine::Ref<engine::BoxCollider> Collider();

    /// Stops the particles that its hero plays in flight; most play none.
    virtual void ClearActiveElements() {}
    void SetFollowTarget(engine::Ref<engine::SceneObject> target);
    void SetCanReturn(bool status) { cantThrowBack = !status; }
    void SetFirePoint(engine::Ref<engine::SceneObject> point) { FirePoint = point; }
    void SetSide(::ShootSide side) { ShootSide = side; }
    void SetHand(engine::Ref<Hand> hand) { _hand = hand; }
    void SetSplitData(int seed, engine::Vec3 dir, float usedAngle, engine::Vec3 finalPos);
    virtual void PassDelayAndRange(float delay, float range);
    virtual void SetBulletLevel(int level) { BulletLevel = level; }
    virtual void ResetBullet(float damage);
    virtual void InitalizeBullet(float distance);
    /// Plays the particles that its hero plays in flight; most play none.
    virtual void EnableElementParticles() {}
    void DisableElementParticles();
    virtual void PreFire() {}
    /// Readies a copy that a bullet gate fires in `original`'s stead, as this hero's hand readies a shot of its own;
    /// `aim` is where the copy is bound.
    virtual void ReadyGateCopy(const Bullet& /*original*/, engine::Vec3 /*aim*/) {}

    virtual void Fire();
    virtual void Fire(engine::Vec3 relativePos);
    /// A `hitPos` of zero, or one infinitely far down the road, means straight ahead.
    virtual void FireBoss(engine::Vec3 hitPos);
    /// Needs a VoxelCollider on the bullet, as CloseWithParticle does.
    virtual void FireBossRocket(engine::Vec3 hitPos);

    /// Closes it, unless bullets pierce.
    void OnHit();
    virtual void CloseWithParticle();
    virtual void Close();
    void DestroyDelay();
    void SetColliderStatus(bool status);
    void SetColliderStatusAsync(bool status);
    void ClearTrail();

protected:
    Bullet() = default;

    void OnEnable() override;

    /// Makes `move` the flight: linear, and closing the bullet when it ends.
    engine::Tween Fly(engine::Tween move);
    /// From nothing to the scale that it has now.
    void GrowIn(float seconds);
    void ShowElementParticle();

    engine::Tween _moveTween;

private:
    void FlyForward();
    engine::Sequence SetColliderStatusLater(bool status);

    engine::Ref<PoolHandle> _poolableObject;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Vec3 _bossDistancePoint;  ///< How far towards the boss the row's range reaches.
};
