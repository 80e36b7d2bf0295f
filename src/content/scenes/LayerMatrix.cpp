#include "content/scenes/LayerMatrix.h"

#include "engine/Physics.h"
#include "game/runner/Layers.h"

namespace Layers {
namespace {

struct Meeting {
    int layer;
    uint32_t others;
};

/// Each pair is named once; what is not named here passes through everything.
constexpr Meeting Meetings[] = {
    {Bullet, Mask(Gate, DefaultCollision, MoneyTank, Charge, Boss, PoolDestroyer)},
    {Player, Mask(Gate, DefaultCollision, Charge, EnemyBullet, Gap, GameCube)},
    {Player, Mask(Money, Gem, FinishLine, MoneyTank, FinishWeapon)},
    {TNT, Mask(Gate, DefaultCollision, Charge)},
    {Gate, Mask(SentCharge, CrystalPiece)},
    {FinishLine, Mask(Spawner, DefaultCollision)},
    {MoneyTank, Mask(DefaultCollision)},
    {Road, Mask(Default, Ragdoll, SlicedPart, VoxelDebris, Boss, GameCube, GameCubeFalling)},
    // Not money or gems: those on the finish's tanks belong to the finish, and must not end up in a pool.
    {Sweeper, Mask(Road, Gate, DefaultCollision, Gap, Charge, SentCharge, CrystalPiece)},
};

}  // namespace
}  // namespace Layers

void scenes::ApplyLayerMatrix() {
    engine::Physics::SetAllLayersMeet(false);
    for (const Layers::Meeting& meeting : Layers::Meetings)
        for (int other = 0; other < 32; ++other)
            if (meeting.others & Layers::Mask(other)) engine::Physics::SetLayersMeet(meeting.layer, other);
}
