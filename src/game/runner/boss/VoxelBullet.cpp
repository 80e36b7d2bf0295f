#include "game/runner/boss/VoxelBullet.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/bullets/HeroBullets.h"
#include "game/runner/player/Player.h"

using namespace engine;

void VoxelBullet::OnEnable() {
    const Ref<Player> player = GameManager::Instance().Player;
    const bool atBoss = player && (player->reachedBoss || player->CanHitBoss());

    // Its enable step makes it ready for a flight, so it is run even when the last flight was at the boss as well.
    spiderBulllet->SetEnabled(true);
    spiderBulllet->SetEnabled(!atBoss);
    rb->isKinematic = collider->isTrigger = !atBoss;
    if (atBoss) collider->SetEnabled(true);
}
