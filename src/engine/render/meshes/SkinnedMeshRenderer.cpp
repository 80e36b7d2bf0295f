/*
 * Poses a mesh by blend shapes and bones in two ways. `Submit` hands the shared mesh to the draw
 * list with its shape weights and bone matrices, while `BakePose` works out the same pose here and
 * writes plain vertices. Both ask `HasSkeleton` whether the bones or the object's own matrix place
 * the mesh, and both take their matrices from `BoneMatrix`, so a change to either helper shows in
 * both. `WorldBounds` looks at no vertices: it grows the bones' points by the mesh's `reach`.
 */
#include "engine/render/meshes/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float FullWeight = 100;

// The squared lengths of the matrix's first three columns are the squared scales of its axes: a
// scale of (1, 2, 3) gives 9. The root is left to the caller, who can take it once for many
// matrices.
float LargestSquaredScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::max({squared(0), squared(1), squared(2)});
}

Bounds BoundsOfReach(const Mat4& matrix, float reach) {
    return Bounds::Around(matrix[3], Vec3(2 * reach * std::sqrt(LargestSquaredScale(matrix))));
}

bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// What turns a normal as the matrix turns the surface, but for its length.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    // The cross products give the inverse transpose times the determinant, without a division. A
    // mirroring matrix has a negative determinant, which would turn normals inside out, hence the
    // change of sign. A scale of (-1, 1, 1) gives the diagonal (1, -1, -1), negated to (-1, 1, 1),
    // so a normal along y stays as it was.
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 turn(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return Mirrors(matrix) ? -turn : turn;
}

Vec3 TransformNormal(const Mat4& matrix, Vec3 normal) {
    return Normalized(NormalMatrix(matrix) * normal);
}

}  // namespace

// Takes a vertex from the mesh's space through the world into the resting bone's own space. With
// the mesh at the origin and a bone resting at y = 2, a vertex at y = 3 becomes y = 1; once the
// bone moves to y = 5, `BoneMatrix` puts it at y = 6. Every bone must exist, as each is
// dereferenced.
std::vector<Mat4> SkinnedMeshRenderer::BindPoses(const SceneObject& meshSpace,
                                                 std::span<const Ref<SceneObject>> bones) {
    std::vector<Mat4> poses;
    for (const Ref<SceneObject>& bone : bones) poses.push_back(glm::inverse(bone->Matrix()) * meshSpace.Matrix());
    return poses;
}

// The counts must agree because `BoneMatrix` uses one index for both lists. On a mismatch the mesh
// is drawn unbent, with its object.
bool SkinnedMeshRenderer::HasSkeleton() const {
    return mesh && !mesh->boneWeights.empty() && !bones.empty() && bones.size() == mesh->bindPoses.size();
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
    const SceneObject* object = bones[bone].Pointer();
    // Vertices of a missing bone stand with the object. No bind pose is applied then, as they are
    // still in the mesh's space.
    return object ? Combine(object->Matrix(), mesh->bindPoses[bone]) : Object().Matrix();
}

Mesh SkinnedMeshRenderer::BakePose() const {
    Mesh baked;
    BakePose(baked);
    return baked;
}

void SkinnedMeshRenderer::BakePose(Mesh& baked) const {
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    baked.blendShapes.clear();
    baked.reach = 0;
    baked.wideIndexes = false;
    if (!mesh) {
        baked = {};
        return;
    }
    // Scale is left out of what is undone, so it stays in the vertices: on an unparented object of
    // scale 2 without bones, x = 1 is baked as x = 2.
    const Mat4 fromWorld = glm::inverse(Compose(Position(), Object().Rotation(), Vec3(1)));
    const bool hasSkeleton = HasSkeleton();
    // Kept from one pose to the next, as a cutting hero bakes several a frame.
    thread_local std::vector<Mat4> poses;
    thread_local std::vector<glm::mat3> normalPoses;
    poses.clear();
    for (size_t bone = 0; hasSkeleton && bone < bones.size(); ++bone) poses.push_back(fromWorld * BoneMatrix(bone));
    // Without a skeleton this is the sole entry, so the default `BoneWeights` used below must
    // point at index 0.
    if (!hasSkeleton) poses.push_back(fromWorld * Object().Matrix());
    normalPoses.clear();
    for (const Mat4& pose : poses) normalPoses.push_back(NormalMatrix(pose));

    baked.positions.assign(mesh->positions.begin(), mesh->positions.end());
    baked.normals.assign(mesh->normals.begin(), mesh->normals.end());
    baked.uvs.assign(mesh->uvs.begin(), mesh->uvs.end());
    baked.colors.assign(mesh->colors.begin(), mesh->colors.end());
    baked.indexes.assign(mesh->indexes.begin(), mesh->indexes.end());
    baked.subMeshes.assign(mesh->subMeshes.begin(), mesh->subMeshes.end());
    baked.glow.assign(mesh->glow.begin(), mesh->glow.end());
    // Shapes are added before the bones act, since their offsets are in the mesh's space. A weight
    // of 50 adds half of each offset.
    for (size_t shape = 0; shape < mesh->blendShapes.size(); ++shape) {
        const auto& [name, positions, normals] = mesh->blendShapes[shape];
        const float weight = _shapeWeights[shape] / FullWeight;
        for (size_t i = 0; i < positions.size(); ++i) baked.positions[i] += positions[i] * weight;
        for (size_t i = 0; i < normals.size(); ++i) baked.normals[i] += normals[i] * weight;
    }
    for (size_t i = 0; i < baked.positions.size(); ++i) {
        const BoneWeights skin = hasSkeleton ? mesh->boneWeights[i] : BoneWeights{};
        // Most vertices follow one bone, whose pose needs no blending.
        if (skin.weights.x == 1) {
            const uint8_t bone = skin.bones[0];
            baked.positions[i] = TransformPoint(poses[bone], baked.positions[i]);
            baked.normals[i] = Normalized(normalPoses[bone] * baked.normals[i]);
            continue;
        }
        Mat4 pose(0);
        for (int n = 0; n < 4; ++n) pose += poses[skin.bones[n]] * skin.weights[n];
        baked.positions[i] = TransformPoint(pose, baked.positions[i]);
        // The normal matrix has to come from the blended pose; `normalPoses` holds those of single
        // bones.
        baked.normals[i] = TransformNormal(pose, baked.normals[i]);
    }
    // Mirroring reverses the winding, so each triangle's first two corners change places: 0, 1, 2
    // becomes 1, 0, 2. The first pose decides for the whole mesh, and there is one in either case
    // above.
    if (Mirrors(poses[0])) {
        for (size_t i = 0; i < baked.indexes.size(); i += 3) std::swap(baked.indexes[i], baked.indexes[i + 1]);
    }
    baked.RecalculateBounds();
}

[[gnu::flatten]] Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!HasSkeleton()) return BoundsOfReach(Object().Matrix(), mesh ? mesh->reach : 0);
    // The bones' points, grown by the reach at the largest scale among them: a crowd's figures pass through here
    // every frame, and one root for all the bones is much cheaper than one for each.
    Bounds points{Vec3(Infinity), Vec3(-Infinity)};
    float squaredScale = 0;
    for (const Ref<SceneObject>& bone : bones) {
        const SceneObject* object = bone.Pointer();
        const Mat4& matrix = (object ? *object : Object()).Matrix();
        points.Include(Vec3(matrix[3]));
        squaredScale = std::max(squaredScale, LargestSquaredScale(matrix));
    }
    // With a largest squared scale of 4, a reach of 0.5 grows the box by 1 on each side.
    const float reach = mesh->reach * std::sqrt(squaredScale);
    return {points.min - reach, points.max + reach};
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    if (!mesh) return;
    MeshDraw draw{.matrix = Object().Matrix()};
    for (int shape = 0; shape < int(mesh->blendShapes.size()); ++shape) {
        draw.shapeWeights[shape] = _shapeWeights[shape] / FullWeight;
    }
    if (HasSkeleton()) {
        // Read before any bone is added, so that it marks where this renderer's run of bones
        // begins.
        draw.firstBone = list.NextBone();
        for (size_t bone = 0; bone < bones.size(); ++bone) {
            const Mat4 matrix = BoneMatrix(bone);
            // The bones may be far from the object, so the first one gives the place from which
            // the depth below is measured.
            if (bone == 0) draw.matrix = matrix;
            list.AddBone(matrix);
        }
    }
    if (shadowMesh) draw.shadowMesh = &shadowMesh;
    // The bones added above have the bind poses of `mesh` worked in, so `distantMesh` must share
    // them.
    const bool isDistant = distantMesh && list.CurrentView().DepthOf(draw.matrix[3]) > distantFrom;
    if (distantMesh && !isDistant) draw.plainMesh = &distantMesh;
    list.AddMesh(isDistant ? distantMesh : mesh, draw);
}

}  // namespace engine
