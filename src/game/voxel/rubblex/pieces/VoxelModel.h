#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

namespace engine {
class MeshRenderer;
}

namespace Rubblex {

struct BuiltMesh;

/// Stands a grid, whose z is up, on its feet.
inline engine::Quat GridRotation() {
    return engine::Euler(-90, 0, 0);
}

/// Adds the child that shows a grid, on its parent's layer and still without a mesh.
engine::MeshRenderer& AddVoxelModel(engine::SceneObject& parent, int modelIndex, engine::MaterialPtr material);
/// Gives a loose piece its look and its shape. False, and the piece is destroyed, when the mesh has nothing in it.
bool DressPiece(engine::SceneObject& piece, const BuiltMesh& built, engine::MaterialPtr material);

}  // namespace Rubblex
