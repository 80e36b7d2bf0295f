/*
 * Passes a contact on to the voxel object that was struck, then tells the bullet of it whatever it
 * struck.
 */
#include "game/voxel/rubblex/VoxelCollider.h"

#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/voxel/rubblex/VoxelObject.h"

using namespace engine;

namespace Rubblex {

void VoxelCollider::OnCollisionEnter(const Collision& collision) {
    Ref<VoxelObject> target = collision.other.GetInParent<VoxelObject>();
    // A voxel object keeps its collider on a mesh child, so the way up is tried before the way
    // down.
    if (!target) target = collision.other.GetInChildren<VoxelObject>();
    if (target && (!onlyDetectRb || collision.other.Body())) {
        ::SoundManager::Play(&::SoundManager::MonsterHit);
        target->OnVoxelCollision(collision, collisionScale);
        if (particleExplosion) particleExplosion->Object().Copy(Position()).SetLocalScale(particleScale);
    }
    if (CpiManager::Instance().CpiModeActive) Object().Destroy();
    if (bullet) bullet->OnHit();
}

}  // namespace Rubblex
