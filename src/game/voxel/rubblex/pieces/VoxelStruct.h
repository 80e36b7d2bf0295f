#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"
#include "engine/storage/VoxFile.h"

namespace Rubblex {

struct BuiltMesh;
class MeshBuilder;
class VoxelObject;

/// A clump of voxels that a hit or a collapse has torn out of a voxel object.
class VoxelStruct : public engine::Component {
public:
    engine::Ref<VoxelObject> voxOrigin;  ///< Whose reset removes it. Without one this component goes once it is built.

    /// With `delay` it hides while a worker builds it, until somebody switches it on.
    void BuildObject(std::span<const engine::ModelVoxel> voxels, engine::MaterialPtr material, bool delay,
                     engine::Ref<VoxelObject> origin);

private:
    void OnEnable() override;
    void Dress(const BuiltMesh& built);

    engine::Transient<std::shared_ptr<MeshBuilder>> _builder;
    engine::MaterialPtr _material;
};

}  // namespace Rubblex
