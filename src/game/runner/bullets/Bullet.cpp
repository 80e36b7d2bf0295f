/*
 * Flies a pooled shot with a tween and returns it to the pool at the end. OnEnable dresses the
 * bullet for the mode in force and notes how far the boss range reaches. PassDelayAndRange must
 * follow once the bullet stands at its start, for InitalizeBullet turns that position into the end
 * and duration that the firing methods read from BulletFlyData. They start the flight through Fly,
 * which keeps the tween in _moveTween and closes the bullet when it ends; OnHit may close it
 * sooner. Close leads to DestroyDelay, at once or a second later.
 */
#include "game/runner/bullets/Bullet.h"

#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/core/flow/GameManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"
#include "game/voxel/rubblex/VoxelCollider.h"

using namespace engine;

namespace {

constexpr float BossFlightSeconds = 2;
constexpr float BossOvershoot = 1.1f;  ///< Bullets aim a little past the boss's surface, so that they bite into it.

/// The starting range reaches the boss's first marker, the greatest range its second.
Vec3 BossDistancePoint(const VoxelBoss& boss, const Player& player) {
    constexpr float StartingRange = 9;
    // A range of 9 gives 0 and the greatest range gives 1. With a greatest range of 29, a range of
    // 14 gives 5 / 20 = 0.25, a quarter of the way between the markers.
    const float share = (player.Range() - StartingRange) / (player.MaxRange() - StartingRange);
    return LerpUnclamped(boss.rangeStartPos->Position(), boss.rangeEndPos->Position(), share);
}

}  // namespace

Ref<Bullet::PoolHandle> Bullet::PoolableObject() {
    if (!_poolableObject) _poolableObject = Get<PoolHandle>();
    return _poolableObject;
}

Ref<BoxCollider> Bullet::Collider() {
    if (!_collider) _collider = Get<BoxCollider>();
    return _collider;
}

void Bullet::OnEnable() {
    // A delayed return from its last flight must not cut this one short.
    CancelScheduled(&Bullet::DestroyDelay);

    const CpiManager& cpi = CpiManager::Instance();
    const bool hasElement = ElementModeManager::Instance().IsInElementMode() && !elementParticles.empty();
    SetActive(bulletMeshs, true);
    SetActive(disableOnElementMode, !hasElement);
    if (trailRenderer) {
        trailRenderer->SetEnabled(!(hasElement && closeTrailOnElementMode));
        if (cpi.CpiModeActive) trailRenderer->SetColor(cpi.SpiderWebColor);
    }
    DisableElementParticles();
    if (hasElement) ShowElementParticle();

    if (BossManager::instance && BossManager::instance->CurrentBoss) {
        // Taken once for the flight; InitalizeBullet measures to this point later without asking
        // the boss again.
        _bossDistancePoint = BossDistancePoint(*BossManager::instance->CurrentBoss, *GameManager::Instance().Player);
    }
    if (cpi.IsTarroxScene() && !cpiParticles.empty()) {
        SetActive(cpiParticles, false);
        cpiParticles[CpiFeverModeManager::Instance().BulletNo]->SetActive(true);
    }
}

void Bullet::ShowElementParticle() {
    // Levels count from 1, so level 1 lights entry 0; a level without an entry lights nothing.
    const int index = ElementModeManager::Instance().ElementLevel() - 1;
    if (elementParticles.HasIndex(index)) elementParticles[index]->SetActive(true);
}

void Bullet::DisableElementParticles() {
    if (!CpiManager::Instance().CpiModeActive) SetActive(elementParticles, false);
}

void Bullet::SetFollowTarget(Ref<SceneObject> target) {
    if (target) followTarget = target;
}

void Bullet::SetSplitData(int seed, Vec3 dir, float usedAngle, Vec3 finalPos) {
    SplitAngleData = {seed, dir, usedAngle, finalPos};
}

void Bullet::PassDelayAndRange(float delay, float range) {
    Delay = delay;
    InitalizeBullet(range);
}

void Bullet::ResetBullet(float damage) {
    // An old tween left running would pull at the bullet during its next flight and close it too
    // early.
    _moveTween.Kill();
    Damage = damage;
}

void Bullet::InitalizeBullet(float distance) {
    ClearTrail();
    SetColliderStatus(true);
    const Player& player = *GameManager::Instance().Player;
    if (player.reachedBoss) {
        // The distance passed in plays no part at the boss. A player at z 100 whose point lies 30
        // away gets an end at z 130, and the flight takes the same two seconds however far it
        // goes.
        const float toBoss = Distance(player.Position(), _bossDistancePoint);
        BulletFlyData = {toBoss, player.Position().z + toBoss, BossFlightSeconds};
    } else {
        // From z 5, a distance of 40 at speed 20 ends at z 45 after 2 seconds.
        BulletFlyData = {distance, Position().z + distance, distance / _bulletSpeed};
    }
}

void Bullet::GrowIn(float seconds) {
    TweenExtension::Bounce(Object(), seconds, Ease::Linear);
}

Tween Bullet::Fly(Tween move) {
    return _moveTween = move.Eased(Ease::Linear).OnComplete(this, &Bullet::Close);
}

void Bullet::FlyForward() {
    Fly(tween::MoveZ(Object(), BulletFlyData.totalDistance, BulletFlyData.duration));
}

void Bullet::Fire() {
    PreFire();
    const CpiManager& cpi = CpiManager::Instance();
    if (cpi.CpiModeActive && cpi.BulletsMoveForward && _hand) {
        const Vec3 end = _hand->FirePoint()->Position() + _hand->Object().Forward() * cpi.BulletDistance;
        Fly(tween::Move(Object(), end, cpi.BulletAnimationDuration));
    } else if (cpi.CpiModeActive && cpi.BulletsMoveX && !cpi.BulletsMoveForward) {
        // A totalDistance of 50 sends it sideways to x = -5.
        Fly(tween::MoveX(Object(), -0.1f * BulletFlyData.totalDistance, BulletFlyData.duration));
    } else {
        FlyForward();
    }
}

void Bullet::Fire(Vec3 relativePos) {
    // PreFire is not run from here, so a pose that depends on it needs a separate call first.
    LastDestination = Position() + relativePos;
    Fly(tween::Move(Object(), LastDestination, BulletFlyData.duration));
}

void Bullet::FireBoss(Vec3 hitPos) {
    PreFire();
    const auto flyTo = [this](Vec3 end) { return Fly(tween::Move(Object(), end, BulletFlyData.duration)); };
    if (Length(hitPos) < 0.00001f || std::isinf(hitPos.z)) {
        FlyForward();
    } else if (CpiManager::Instance().CpiModeActive) {
        const bool explodes = CpiSettings::instance && CpiSettings::instance->spawnParticleOnBulletDestroy;
        flyTo(hitPos * BossOvershoot).OnComplete(this, explodes ? &Bullet::CloseWithParticle : &Bullet::Close);
    } else if (!BossManager::instance) {
        flyTo(hitPos + Normalized(hitPos - Position()) * 50.0f);
    } else {
        // The overshoot is a tenth of the point's distance from the world's origin: a hitPos 200
        // away from it adds 20 units beyond the surface.
        Object().SetActive(true);
        // Along the line of fire: this far down the road, scaling the point itself would draw it off the crosshair.
        flyTo(hitPos + Normalized(hitPos - Position()) * Length(hitPos) * (BossOvershoot - 1));
    }
}

void Bullet::FireBossRocket(Vec3 hitPos) {
    PreFire();
    const Vec3 crest = (Position() + hitPos) * 0.5f + axis::Up;
    Fly(tween::Path(Object(), {crest, hitPos}, 0.7f * BulletFlyData.duration, 0.5f * BulletFlyData.duration))
        .OnComplete(this, &Bullet::CloseWithParticle);
}

void Bullet::OnHit() {
    // A piercing bullet flies on after a hit, until its tween closes it.
    if (!BuffManager::Instance().CanPierce) Close();
}

void Bullet::CloseWithParticle() {
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlaySound(sounds.MonsterHit);
    // Placed before Close, which may put the bullet back into the pool at once.
    Get<Rubblex::VoxelCollider>()->particleExplosion->Object().Copy(Position()).SetLocalScale(2.5f);
    Close();
}

void Bullet::Close() {
    // Off first, so that a bullet waiting out its closeDelay touches nothing more.
    SetColliderStatus(false);
    _moveTween.Kill();
    for (const Ref<ParticleSystem>& particles : closeParticles) {
        // No new particles appear, while those already out live on through the delay.
        if (particles->Object().IsActive()) particles->settings.rate = 0;
    }
    if (!closeDelay) return DestroyDelay();
    SetActive(bulletMeshs, false);
    Schedule(1, &Bullet::DestroyDelay);
}

void Bullet::DestroyDelay() {
    PoolableObject()->Destroy();
}

void Bullet::SetColliderStatus(bool status) {
    Collider()->SetEnabled(status);
}

void Bullet::SetColliderStatusAsync(bool status) {
    RunAsync(SetColliderStatusLater(status));
}

Sequence Bullet::SetColliderStatusLater(bool status) {
    co_await Milliseconds(100);
    SetColliderStatus(status);
}

void Bullet::ClearTrail() {
    if (trailRenderer) trailRenderer->Clear();
}
