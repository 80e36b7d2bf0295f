#include "game/voxel/rubblex/VoxelCollider.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/player/Player.h"
#include "game/voxel/rubblex/VoxelObject.h"

using namespace engine;

namespace Rubblex {

void VoxelCollider::OnEnable() {
    if (!bulletRb && !bulletCollider) return;
    const Ref<Player> player = GameManager::Instance().Player;
    const bool atBoss = player && player->reachedBoss;
    if (bulletCollider) bulletCollider->isTrigger = !atBoss;
    if (!bulletRb) return;

    CancelScheduled(&VoxelCollider::DelayedKinematic);  // Of the flight before.
    bulletRb->isKinematic = true;
    if (!atBoss) return;
    if (CpiManager::Instance().CpiModeActive || BossManager::instance) return DelayedKinematic();
    Schedule(0.5f, &VoxelCollider::DelayedKinematic);
}

void VoxelCollider::DelayedKinematic() {
    if (bulletRb) bulletRb->isKinematic = false;
}

void VoxelCollider::OnCollisionEnter(const Collision& collision) {
    Ref<VoxelObject> target = collision.other.GetInParent<VoxelObject>();
    if (!target) target = collision.other.GetInChildren<VoxelObject>();
    if (target && (!onlyDetectRb || collision.other.Body())) {
        ::SoundManager& sounds = ::SoundManager::Instance();
        sounds.PlaySound(sounds.MonsterHit);
        target->OnVoxelCollision(collision, collisionScale);
        if (particleExplosion) particleExplosion->Object().Copy(Position()).SetLocalScale(particleScale);
    }
    if (CpiManager::Instance().CpiModeActive) Object().Destroy();
    if (bullet) bullet->OnHit();
}

}  // namespace Rubblex
