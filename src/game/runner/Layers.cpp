/*
 * Maps layer numbers to their names and back with a single table, so both directions agree. A
 * layer added elsewhere is unknown to both lookups until it has a row here.
 */
#include "game/runner/Layers.h"

#include "game/core/NameTable.h"

namespace Layers {
namespace {

// The leading :: reaches the global Named template, because this namespace has a function of the
// same name.
constexpr ::Named<int> Names[] = {
    {Default, "Default"},
    {Sweeper, "Sweeper"},
    {Scenery, "Scenery"},
    {SentCharge, "SentCharge"},
    {VoxelDebris, "VoxelDebris"},
    {Interface, "Interface"},
    {Bullet, "Bullet"},
    {Player, "Player"},
    {Gate, "Gate"},
    {TNT, "TNT"},
    {MoneyTank, "MoneyTank"},
    {Money, "Money"},
    {Gem, "Gem"},
    {FinishWeapon, "FinishWeapon"},
    {FinishLine, "FinishLine"},
    {Gap, "Gap"},
    {GameCube, "GameCube"},
    {GameCubeFalling, "GameCubeFalling"},
    {Spawner, "Spawner"},
    {DefaultCollision, "DefaultCollision"},
    {CrystalPiece, "CrystalPiece"},
    {SlicedPart, "SlicedPart"},
    {PoolDestroyer, "PoolDestroyer"},
    {Road, "Road"},
    {Ragdoll, "Ragdoll"},
    {Boss, "Boss"},
    {MergeGrid, "MergeGrid"},
    {Charge, "Charge"},
    {EnemyBullet, "EnemyBullet"},
};

}  // namespace

// The optional lets callers tell an unknown name from a real layer number.
std::optional<int> Named(std::string_view name) {
    return FindValue(Names, name);
}

std::string_view NameOf(int layer) {
    return FindName(Names, layer);
}

}  // namespace Layers
