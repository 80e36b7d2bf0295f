#pragma once

#include "game/voxel/VoxelStriker.h"
#include "game/voxel/cubrix/data/DestructionData.h"

namespace Cubrix::Tools {

/// Turns a bullet's collision with a voxel object into a hit on it, and pools the bullet. It shows no effect, and does
/// not ask whether the object has a body.
class VoxCollider : public voxel::VoxelStriker {
public:
    float minCollisionRelative = 1;  ///< Slower contacts do nothing; units a second.
    float destructionRadius = 10;    ///< Cells. The row's damage adds to it.
    bool useRelativeVelocity = false;
    bool useObjScale = false;  ///< The radius is in units instead of cells.
    DestructionType destructionType = DestructionType::Sphere;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Cubrix::Tools
