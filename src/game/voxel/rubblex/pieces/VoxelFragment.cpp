/*
 * Prepares a hidden piece of a voxel object, sees to its end once it is shown, and can put it back
 * in its place. Enabling the object is what triggers OnEnable: if the parent keeps a damage list,
 * the piece enters its slot there and Close begins to count down. ResetFrag relies on the position
 * that BuildObject noted.
 */
#include "game/voxel/rubblex/pieces/VoxelFragment.h"

#include "game/runner/Layers.h"
#include "game/voxel/rubblex/VoxelObject.h"
#include "game/voxel/rubblex/jobs/MeshBuilders.h"
#include "game/voxel/rubblex/pieces/VoxelModel.h"

using namespace engine;

namespace Rubblex {
namespace {

constexpr float CloseSeconds = 10;

}  // namespace

void VoxelFragment::BuildObject(std::span<const ModelVoxel> voxels, std::vector<int> cells, MaterialPtr material,
                                VoxelObject& origin) {
    fragment = std::move(cells);
    voxOrigin = origin;
    startPosition = Object().LocalPosition();
    Object().SetActive(false);
    const BuiltMesh built = VoxelMeshBuilder::BuildNow(VoxToVoxelData::GeneratePieceData(voxels),
                                                       {.collider = MeshOrder::Collider::Convex});
    if (!DressPiece(Object(), built, std::move(material))) Log::Error("Meshbuilder returned invalid fragment Mesh!");
}

void VoxelFragment::OnEnable() {
    if (Object().ChildCount() > 0) Object().Child(0).SetLayer(Layers::VoxelDebris);
    List<int>* const saved = parentVoxelObject ? parentVoxelObject->SavedDamage() : nullptr;
    if (!saved) return;
    // A piece that is enabled again is already listed and must not be entered twice.
    if (!saved->Contains(childIndex)) saved->push_back(childIndex);
    Run(Close());
}

Sequence VoxelFragment::Close() {
    co_await Seconds(CloseSeconds);
    Object().SetActive(false);
    // Without an origin there is no place to return to, so hiding is not enough.
    if (!voxOrigin) Object().Destroy();
}

void VoxelFragment::ResetFrag() {
    // The origin must still exist here. The parent is set first because the local values below are
    // measured from it.
    Object().SetActive(false).SetParent(voxOrigin->fragmentParent);
    // The child with the mesh is turned by GridRotation; the inverse cancels that, so the mesh
    // lines up with the fragment parent's axes.
    Object().SetLocalPosition(startPosition).SetLocalRotation(glm::inverse(GridRotation())).SetLocalScale(1);
}

}  // namespace Rubblex
