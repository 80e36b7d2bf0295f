#include "game/voxel/cubrix/VoxCollider.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/player/Player.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

using namespace engine;

namespace Cubrix::Tools {
namespace {

/// Cells that the row's damage adds to the radius of a hit, up to a bound: the damage that gates pile up late in a
/// run would otherwise let one volley empty a whole part of a boss.
float DamageBonus() {
    if (!BossManager::instance) return 0;
    const BossManager& manager = *BossManager::instance;
    return std::min(GameManager::Instance().Player->Damage() * manager.CollisionScaleMultiplier, manager.MostWidening);
}

}  // namespace

void VoxCollider::OnCollisionEnter(const Collision& collision) {
    const Ref<DynamicVoxelObj> target = collision.other.GetInParent<DynamicVoxelObj>();
    const float speed = Length(collision.relativeVelocity);
    if (!target || speed < minCollisionRelative) return;

    float range = destructionRadius + DamageBonus();
    if (useRelativeVelocity) range = speed * 0.1f * range;
    if (useObjScale) range /= target->GetSingleVoxelSize();
    target->AddDestruction({destructionType, collision.point, collision.point - range * collision.normal, range});

    if (bullet && bullet->PoolableObject()) bullet->PoolableObject()->Destroy();
}

}  // namespace Cubrix::Tools
