#pragma once

#include "engine/render/meshes/Mesh.h"

namespace engine {

/// What a plane leaves of a mesh. Each half has the sub-meshes of the whole, and then one more: the cut face.
struct MeshHalves {
    MeshPtr lower;
    MeshPtr upper;  ///< On the side to which the plane's normal points.
};

/// Cuts a mesh by a plane in the mesh's own space; none when the plane misses it. The mesh may be any number of shells,
/// overlapping or hollow, and its faces need not share vertices. Closed shells leave closed halves; open sheets are cut
/// but not capped. Bones and blend shapes are dropped, so bake a pose first. Any thread may call it.
std::optional<MeshHalves> CutMesh(const Mesh& mesh, const Plane& plane);

}  // namespace engine
