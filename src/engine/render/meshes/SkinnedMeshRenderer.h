#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

/// Draws a mesh that is bent by bones and blend shapes. With bones it follows them alone, wherever its own object
/// goes; without, it stands with its object. Renderers that share a mesh share a draw call, whatever their poses.
class SkinnedMeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    /// Drawn instead from `distantFrom` metres before the eye, and from nearer by in a picture that is over its budget.
    /// Optional; it has the same bones and blend shapes.
    MeshPtr distantMesh;
    float distantFrom = 0;
    /// Likewise, a plainer one to cast the shadow. It should lie within `mesh`, or it will shade it.
    MeshPtr shadowMesh;
    /// In the order of the mesh's `bindPoses`.
    std::vector<Ref<SceneObject>> bones;

    /// The `bindPoses` of a mesh that is modelled in `meshSpace`, around bones that now stand at rest.
    static std::vector<Mat4> BindPoses(const SceneObject& meshSpace, std::span<const Ref<SceneObject>> bones);

    /// Weights run from 0 to 100.
    float BlendShapeWeight(int index) const { return _shapeWeights.at(index); }
    void SetBlendShapeWeight(int index, float weight) { _shapeWeights.at(index) = weight; }

    /// The present pose as a plain mesh. It is relative to the object's position and rotation and has the scale
    /// worked in, so it looks the same on an unscaled object put in that place.
    Mesh BakePose() const;
    /// The same into a mesh that the caller keeps, whose room is used again.
    void BakePose(Mesh& baked) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    bool HasSkeleton() const;
    /// From the mesh's space into the world, for the vertices that follow this bone.
    Mat4 BoneMatrix(size_t bone) const;

    std::array<float, Mesh::MaxBlendShapes> _shapeWeights{};
};

}  // namespace engine
