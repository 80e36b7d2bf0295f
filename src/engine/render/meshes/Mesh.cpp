/*
 * Checks a mesh's lists, derives what drawing needs from them, and wraps the result as a shared
 * constant mesh. Sharing and finishing all begin with Check, since the later passes index the
 * lists unchecked, and all count the revision up, by which WorldDrawer notices a rewritten mesh.
 * ShareMeasured alone takes bounds and reach as the writer set them.
 */
#include "engine/render/meshes/Mesh.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::invalid_argument(fmt::format("A mesh has {}", otherwise));
}

/// The GPU reads these lists unchecked, so nothing that would send it astray gets past here.
void Check(const Mesh& mesh) {
    const size_t vertices = mesh.positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == vertices; };
    Require(fits(mesh.normals) && fits(mesh.uvs) && fits(mesh.colors) && fits(mesh.glow) && fits(mesh.boneWeights),
            "vertex lists of different lengths");
    Require(mesh.indexes.size() % 3 == 0, "an unfinished triangle");
    // The largest of an empty list is undefined, hence the first test.
    Require(mesh.indexes.empty() || std::ranges::max(mesh.indexes) < vertices, "an index past its last vertex");
    for (const SubMesh& part : mesh.subMeshes) {
        // Widened first, since a 32-bit sum could wrap round to a small number and pass.
        Require(size_t(part.firstIndex) + part.indexCount <= mesh.indexes.size(), "a sub-mesh past its last index");
    }
    for (const BoneWeights& skin : mesh.boneWeights) {
        Require(mesh.bindPoses.empty() || std::ranges::max(skin.bones) < mesh.bindPoses.size(), "an unknown bone");
    }
    Require(mesh.blendShapes.size() <= Mesh::MaxBlendShapes, "too many blend shapes");
    for (const BlendShape& shape : mesh.blendShapes) {
        Require(shape.positionOffsets.size() == vertices && fits(shape.normalOffsets),
                "a blend shape of another length");
    }
}

// With bones, the farthest distance from any bone with a share in the vertex, measured in that
// bone's space. Shape offsets add their full lengths, an upper bound for weights from 0 to 1: 2
// with offsets of 0.3 and 0.4 gives 2.7.
float ReachOf(const Mesh& mesh, size_t vertex) {
    const Vec3 position = mesh.positions[vertex];
    const bool skinned = !mesh.boneWeights.empty() && !mesh.bindPoses.empty();
    float reach = skinned ? 0 : Length(position);
    for (int i = 0; skinned && i < 4; ++i) {
        const auto& [bones, weights] = mesh.boneWeights[vertex];
        if (weights[i] > 0) reach = std::max(reach, Length(TransformPoint(mesh.bindPoses[bones[i]], position)));
    }
    for (const BlendShape& shape : mesh.blendShapes) reach += Length(shape.positionOffsets[vertex]);
    return reach;
}

MeshPtr ShareFinished(Mesh mesh, std::function<void(Mesh&&)> recycle) {
    // Made here as a mutable mesh, so the last user may hand it on whole.
    return MeshPtr(new Mesh(std::move(mesh)), [recycle = std::move(recycle)](const Mesh* done) {
        // Deletes the mesh once recycle returns, whether or not it took the lists.
        const std::unique_ptr<Mesh> owned(const_cast<Mesh*>(done));
        recycle(std::move(*owned));
    });
}

}  // namespace

SubMesh Mesh::SubMeshAt(int index) const {
    // Without sub-meshes every index gets the whole mesh; otherwise one out of range throws.
    return subMeshes.empty() ? SubMesh{0, uint32_t(indexes.size())} : subMeshes.at(index);
}

void Mesh::RecalculateBounds() {
    bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (Vec3 position : positions) bounds.Include(position);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indexes.size(); i += 3) {
        const uint32_t a = indexes[i], b = indexes[i + 1], c = indexes[i + 2];
        // Left unnormalised, its length is twice the triangle's area, so larger faces weigh more
        // in the average.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (uint32_t corner : {a, b, c}) normals[corner] += face;
    }
    for (Vec3& normal : normals) {
        const float length = Length(normal);
        // Up stands in for vertices in no triangle, or whose faces cancel out, where dividing
        // would give NaN.
        normal = length > 0 ? normal / length : axis::Up;
    }
}

MeshPtr Share(Mesh mesh) {
    Finish(mesh);
    return std::make_shared<const Mesh>(std::move(mesh));
}

void Finish(Mesh& mesh) {
    Check(mesh);
    // Existing normals are kept, so an owner who rewrites positions has to clear or rewrite them
    // too.
    if (mesh.normals.empty()) mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.reach = 0;
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        mesh.reach = std::max(mesh.reach, ReachOf(mesh, vertex));
    }
    ++mesh.revision;
}

MeshPtr Share(Mesh mesh, std::function<void(Mesh&&)> recycle) {
    Finish(mesh);
    return ShareFinished(std::move(mesh), std::move(recycle));
}

MeshPtr ShareMeasured(Mesh mesh, std::function<void(Mesh&&)> recycle) {
    Check(mesh);
    // Check lets an empty list of normals pass, but nothing computes them here.
    Require(mesh.normals.size() == mesh.positions.size(), "no normals of its own");
    ++mesh.revision;
    return ShareFinished(std::move(mesh), std::move(recycle));
}

}  // namespace engine
