/*
 * Turns a set of voxels into a loose piece, either at once or through a MeshBuilder whose result
 * is collected when the object is switched on.
 */
#include "game/voxel/rubblex/pieces/VoxelStruct.h"

#include "game/voxel/rubblex/jobs/MeshBuilders.h"
#include "game/voxel/rubblex/pieces/VoxelModel.h"

using namespace engine;

namespace Rubblex {

void VoxelStruct::BuildObject(std::span<const ModelVoxel> voxels, MaterialPtr material, bool delay,
                              Ref<VoxelObject> origin) {
    constexpr MeshOrder Order{.collider = MeshOrder::Collider::Convex};
    voxOrigin = origin;
    _material = std::move(material);
    VoxelData data = VoxToVoxelData::GeneratePieceData(voxels);
    if (!delay) return Dress(VoxelMeshBuilder::BuildNow(std::move(data), Order));

    Object().SetActive(false);
    _builder = std::make_shared<MeshBuilder>(Order);
    _builder->StartMeshDrawing(data, false);
}

void VoxelStruct::OnEnable() {
    // No builder means that the piece was built at once, or that an earlier switch-on has already
    // dressed it.
    if (!_builder) return;
    Dress(_builder->GetVoxelObject());
    _builder.reset();
}

void VoxelStruct::Dress(const BuiltMesh& built) {
    if (DressPiece(Object(), built, _material) && !voxOrigin) RemoveComponent();
}

}  // namespace Rubblex
