#pragma once

#include "engine/render/meshes/Mesh.h"

namespace engine {

/// What a plane leaves of a mesh. Each half has the sub-meshes of the whole, and then one more: the cut face.
struct MeshHalves {
    MeshPtr lower;
    MeshPtr upper;  ///< On the side to which the plane's normal points.
};

/// Cuts meshes by planes in the meshes' own space. The mesh may be any number of shells, overlapping or hollow, and its
/// faces need not share vertices. Closed shells leave closed halves; open sheets are cut but not capped. Bones and
/// blend shapes are dropped, so bake a pose first.
///
/// It keeps its working lists from one cut to the next, and writes into meshes that the caller keeps, so that once it
/// has cut the largest of its meshes a cut allocates nothing: a cutting hero cuts several figures a frame. One slicer
/// serves one thread at a time.
class MeshSlicer {
public:
    /// Rewrites `lower` and `upper` as the halves, finished as `Share` would (`Finish`); false, and they are left
    /// alone, when the plane misses.
    bool Cut(const Mesh& mesh, const Plane& plane, Mesh& lower, Mesh& upper);

    MeshSlicer();
    ~MeshSlicer();

    struct Lists;  ///< What it works in, kept out of sight.

private:
    std::unique_ptr<Lists> _lists;
};

/// Cuts a mesh into two new ones; none when the plane misses it. Any thread may call it.
std::optional<MeshHalves> CutMesh(const Mesh& mesh, const Plane& plane);

}  // namespace engine
