#pragma once

#include "engine/cutting/MeshCut.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace engine {

/// A plane of the world as a mesh on that object sees it, whatever the object's scale.
Plane PlaneInSpaceOf(const SceneObject& object, Vec3 point, Vec3 normal);
/// The same for a mesh that would stand unscaled at that place, with no object of its own.
Plane PlaneInSpaceOf(Vec3 position, Quat rotation, Vec3 point, Vec3 normal);
/// What a half of that renderer's mesh is drawn with.
std::vector<MaterialPtr> MaterialsOfHalf(const MeshRenderer& whole, MaterialPtr cutFace);
/// The same, written into a list that the half keeps, for a mesh of that many sub-meshes drawn with `whole`.
void MaterialsOfHalf(std::vector<MaterialPtr>& half, const std::vector<MaterialPtr>& whole, int subMeshCount,
                     const MaterialPtr& cutFace);

/// An object's mesh in two halves, which can be made into objects. The object itself is left as it was.
class SlicedHull {
public:
    /// None when the object shows no mesh, or the plane through that world point misses it.
    static std::optional<SlicedHull> Slice(SceneObject& object, Vec3 point, Vec3 normal, MaterialPtr cutFace);

    /// Each is a new object at the top of the scene, placed like the sliced one. The upper lies on the normal's side.
    SceneObject& CreateLowerHull() const { return Create("Lower Hull", _halves.lower); }
    SceneObject& CreateUpperHull() const { return Create("Upper Hull", _halves.upper); }

private:
    SceneObject& Create(std::string name, const MeshPtr& mesh) const;

    Ref<MeshRenderer> _whole;
    MeshHalves _halves;
    MaterialPtr _cutFace;
};

}  // namespace engine
