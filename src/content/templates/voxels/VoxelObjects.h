#pragma once

#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

namespace engine {
class Archive;
class ParticleSystem;
struct Material;
}  // namespace engine
namespace Cubrix {
class VoxelManager;
}

namespace templates {

/// Turns what was modelled on the axes of a .vox file upright, with its front towards +z.
inline constexpr engine::Vec3 VoxUpright{-90, 0, 0};

/// Where one model of a figure's file belongs. The sculptor writes these.
struct PartPlace {
    std::string name;
    engine::Int3 corner;  ///< In voxels.
    Cubrix::IsolationOrigin isolationOrigin = Cubrix::IsolationOrigin::ZNeg;

    void Fields(engine::Archive& archive);
};

/// One for each model of that figure in assets/voxels.
engine::List<PartPlace> LoadPartPlaces(const std::string& model);

/// Where a shot strikes voxels: a template whose copies remove themselves.
engine::ParticleSystem& VoxelSparks();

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
