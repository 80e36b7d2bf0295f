#pragma once

#include "game/voxel/VoxelStriker.h"

namespace Rubblex {

/// Turns the contacts of a bullet, or of anything else that flies, into hits on voxel objects. Any contact ends a
/// bullet.
class VoxelCollider : public voxel::VoxelStriker {
public:
    float collisionScale = 1;  ///< Strength for each unit of speed.

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Rubblex
