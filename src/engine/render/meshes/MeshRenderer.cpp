/*
 * Takes placement from the object's matrix for bounds and drawing alike; without a mesh, the
 * default `Bounds` are transformed.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(Object().Matrix());
}

void MeshRenderer::Submit(DrawList& list) const {
    list.AddMesh(mesh, {.matrix = Object().Matrix()});
}

}  // namespace engine
