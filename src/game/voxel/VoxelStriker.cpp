/*
 * Sets a bullet's collider and body anew each time the component is enabled, so that nothing of an
 * earlier flight carries over.
 */
#include "game/voxel/VoxelStriker.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace voxel {

void VoxelStriker::OnEnable() {
    if (!bulletRb && !bulletCollider) return;
    const Ref<Player> player = GameManager::Instance().Player;
    const bool atBoss = player && player->reachedBoss;
    if (bulletCollider) bulletCollider->isTrigger = !atBoss;
    if (!bulletRb) return;

    CancelScheduled(&VoxelStriker::DelayedKinematic);  // Of the flight before.
    bulletRb->isKinematic = true;
    if (!atBoss) return;
    // With a boss instance or in this mode the body turns dynamic at once; otherwise it stays
    // kinematic for its first half second.
    if (CpiManager::Instance().CpiModeActive || BossManager::instance) return DelayedKinematic();
    Schedule(0.5f, &VoxelStriker::DelayedKinematic);
}

void VoxelStriker::DelayedKinematic() {
    if (bulletRb) bulletRb->isKinematic = false;
}

}  // namespace voxel
