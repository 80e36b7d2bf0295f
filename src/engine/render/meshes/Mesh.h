#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A run of a mesh's indexes that is drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The bones that move a vertex, and their shares, which add up to 1. `{{3}}` follows bone 3 alone.
struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Another shape of a mesh, as what is added to each vertex at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;  ///< May be empty.
};

/// Triangles in plain memory, which any thread may build. A triangle's front is the side to which (b - a) x (c - a)
/// points. Every list beside `positions` is either empty or has one entry for each vertex.
struct Mesh {
    static constexpr int MaxBlendShapes = 4;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indexes;   ///< Three to a triangle. Sent to the GPU as 16 bits when they fit.
    std::vector<SubMesh> subMeshes;  ///< Empty means one that covers every index.
    std::vector<BoneWeights> boneWeights;
    std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space into the bone's at rest.
    std::vector<BlendShape> blendShapes;
    std::vector<float> glow;  ///< Under a lit material, from 0, shaded, to 1, shining in its own colour.
    Bounds bounds;            ///< At rest. Set by `Share`.
    /// How far a vertex can get from the bones that move it, or from the origin if there are none. Set by `Share`.
    float reach = 0;
    bool wideIndexes = false;  ///< Sends the indexes as 32 bits even when 16 would do.
    /// Counted up by `Finish`, so that a mesh which its owner rewrites in place is sent to the GPU again.
    uint32_t revision = 0;

    int VertexCount() const { return int(positions.size()); }
    int TriangleCount() const { return int(indexes.size() / 3); }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh SubMeshAt(int index) const;

    void RecalculateBounds();
    /// Averages the faces around each vertex; faces that share no vertices stay flat.
    void RecalculateNormals();
};

/// A finished mesh. It never changes, so renderers, colliders and workers share it; to alter one, share a copy.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh: works out its bounds, and its normals if it has none.
/// Throws std::invalid_argument when its lists do not fit each other.
MeshPtr Share(Mesh mesh);
/// As above, and once the last user lets the mesh go, `recycle` is given it, on whichever thread that happens, so that
/// a mesh built again and again can be written into memory that is already in use: fresh memory from the system costs
/// more to touch the first time than the writing itself.
MeshPtr Share(Mesh mesh, std::function<void(Mesh&&)> recycle);
/// As above, for a mesh whose writer has set its normals, bounds and reach itself, as a writer that knows its shapes
/// can do for far less than a pass over every vertex. Its lists are checked all the same.
MeshPtr ShareMeasured(Mesh mesh, std::function<void(Mesh&&)> recycle);
/// Finishes, as `Share` does, a mesh that its one owner keeps and rewrites in place, as cut pieces are, between the
/// frames that draw it. Its room is kept, so nothing is allocated.
void Finish(Mesh& mesh);

}  // namespace engine
