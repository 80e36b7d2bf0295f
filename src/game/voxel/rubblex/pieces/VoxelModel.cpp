/*
 * Hangs a mesh under a scene object by way of a child, which takes the parent's layer and carries
 * the grid's rotation, so the parent's own rotation stays free. DressPiece puts the baked collider
 * on that same child, which keeps it aligned with the mesh.
 */
#include "game/voxel/rubblex/pieces/VoxelModel.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/voxel/rubblex/jobs/MeshBuilders.h"

using namespace engine;

namespace Rubblex {

MeshRenderer& AddVoxelModel(SceneObject& parent, int modelIndex, MaterialPtr material) {
    SceneObject& child = parent.AddChild(fmt::format("VoxelModel {}", modelIndex));
    MeshRenderer& renderer = child.SetLayer(parent.Layer()).SetLocalRotation(GridRotation()).Add<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

bool DressPiece(SceneObject& piece, const BuiltMesh& built, MaterialPtr material) {
    // A grid without active cells gives a mesh without indexes, which counts as a failure like a
    // missing one. After false the piece has been destroyed and should not be used further.
    if (!built.mesh || built.mesh->indexes.empty()) {
        piece.Destroy();
        return false;
    }
    MeshRenderer& renderer = AddVoxelModel(piece, 1, std::move(material));
    renderer.mesh = built.mesh;
    renderer.Object().Add<MeshCollider>().SetBaked(built.collision);
    return true;
}

}  // namespace Rubblex
