/*
 * Flies a body and its trail along a curved path, then turns the landing into a blast. The body's
 * tween is what calls Hit, which hides the body, shows the impact and passes the blast on to the
 * crowds and melee enemies in reach.
 */
#include "game/marketing/Projectile.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/MeleeEnemy.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;

namespace {

/// Melee enemies further ahead of the runner than this shrug a blast off.
constexpr float MeleeReach = 10;
// World height at which a shot lands, whatever the height of its hand.
constexpr float LandingY = 1;
constexpr float PathLookAhead = 0.01f;

}  // namespace

void Projectile::Fire(const SceneObject& spawnPoint, bool isRightHand) {
    const Vec3 spawn = spawnPoint.Position();
    const Vec3 end{spawn.x, LandingY, spawn.z + _offset.z};
    // With the default offset, a right hand at (0, 2, 0) lands at (0, 1, 12) and passes through
    // (1, 4.5, 6).
    const Vec3 middle = (spawn + end) / 2.0f + Vec3(isRightHand ? _offset.x : -_offset.x, _offset.y, 0);

    if (_muzzleParticle) _muzzleParticle->SetActive(true).SetPosition(spawn);
    if (_projectile) {
        _projectile->SetActive(true).SetPosition(spawn);
        tween::Path(*_projectile, {middle, end}, _animationDuration, PathLookAhead)
            .Eased(_ease)
            .OnComplete(this, &Projectile::Hit);
    }
    if (_trail) {
        _trail->SetActive(true).SetPosition(spawn);
        tween::Path(*_trail, {middle, end}, _animationDuration, PathLookAhead).Eased(_ease);
    }
}

void Projectile::Hit() {
    const Vec3 landing = _projectile->Position();
    SetActive(_projectile, false);
    SetActive(_muzzleParticle, false);
    if (_impactParticle) _impactParticle->SetPosition(landing).SetActive(true);
    // The two seconds leave the impact time to play before the whole shot is destroyed.
    Schedule(2, &Projectile::DisableProjectile);

    const float runnerZ = GameManager::Instance().Player->Position().z;
    for (const Ref<Collider>& other :
         Physics::OverlapSphere(landing, _sphereColliderSize, Layers::Mask(Layers::DefaultCollision))) {
        if (const Ref<HumanGroup> crowd = other->Object().Get<HumanGroup>()) {
            crowd->OnHitFeverMode(landing, _explosionPower, _upwardsModifier, _explosionRadius);
        } else if (const Ref<MeleeEnemy> enemy = other->Object().Get<MeleeEnemy>()) {
            // The distance is signed: with the runner at z 20, an enemy at 29 or 5 is hurt, one at
            // 30 is not.
            if (enemy->Position().z - runnerZ < MeleeReach) enemy->DecreaseHealth();
        }
    }
}
