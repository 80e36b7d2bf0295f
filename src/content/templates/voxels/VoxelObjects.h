#pragma once

#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

namespace engine {
struct Material;
}
namespace Cubrix {
class VoxelManager;
}

namespace templates {

/// Turns what was modelled on the axes of a .vox file upright, with its front towards +z.
inline constexpr engine::Vec3 VoxUpright{-90, 0, 0};

/// Lit, and clear of the fog, which would swallow anything as far away as a boss.
std::shared_ptr<engine::Material> VoxelMaterial();

/// A loose piece of any voxel object: it falls, and is gone after a few seconds.
engine::SceneObject& VoxelChunk();

/// Chunks fly at a hit, islands fall, and an object that is used up stays, empty.
Cubrix::MeshSettingsObj StandardMeshSettings();
Cubrix::IsoSettings StandardIsolationSettings();
Cubrix::DynSettings StandardDynamicSettings();

/// A voxel object with the standard settings and a mesh collider, whose first cell lies on `object`. It needs a
/// provider.
Cubrix::DynamicVoxelObj& AddDestructible(engine::SceneObject& object, float voxelSize);

/// The voxel manager, with a bounded heap for the debris. `root` must have no parent.
void BuildVoxelManager(engine::SceneObject& root);

}  // namespace templates
