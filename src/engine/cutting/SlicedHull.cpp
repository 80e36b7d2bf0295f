/*
 * Carries a world plane into a mesh's own space, lists the materials of a half, and keeps the
 * result of a cut made on the calling thread. Slice fills the hull, and objects are built from it
 * on request.
 */
#include "engine/cutting/SlicedHull.h"

namespace engine {

Plane PlaneInSpaceOf(const SceneObject& object, Vec3 point, Vec3 normal) {
    // A vector on the left applies the matrix's transpose, which keeps the plane true under uneven
    // scale: with scale (2, 1, 1), normal (1, 1, 0) becomes (2, 1, 0) before normalizing.
    return Plane::Through(object.ToLocal(point), Normalized(normal * glm::mat3(object.Matrix())));
}

Plane PlaneInSpaceOf(Vec3 position, Quat rotation, Vec3 point, Vec3 normal) {
    return Plane::Through(glm::conjugate(rotation) * (point - position),
                          Normalized(normal * glm::mat3(Compose(position, rotation, Vec3(1)))));
}

std::vector<MaterialPtr> MaterialsOfHalf(const MeshRenderer& whole, MaterialPtr cutFace) {
    std::vector<MaterialPtr> materials;
    MaterialsOfHalf(materials, whole.materials, whole.mesh->SubMeshCount(), cutFace);
    return materials;
}

void MaterialsOfHalf(std::vector<MaterialPtr>& half, const std::vector<MaterialPtr>& whole, int subMeshCount,
                     const MaterialPtr& cutFace) {
    half.assign(whole.begin(), whole.end());
    // Repeats the last material or drops extras, so that the cut face's lands at index
    // subMeshCount: A, B for three sub-meshes becomes A, B, B.
    half.resize(size_t(subMeshCount), half.empty() ? nullptr : half.back());
    half.push_back(cutFace);
}

std::optional<SlicedHull> SlicedHull::Slice(SceneObject& object, Vec3 point, Vec3 normal, MaterialPtr cutFace) {
    SlicedHull hull;
    hull._whole = object.Get<MeshRenderer>();
    if (!hull._whole || !hull._whole->mesh) return std::nullopt;
    const std::optional<MeshHalves> halves = CutMesh(*hull._whole->mesh, PlaneInSpaceOf(object, point, normal));
    if (!halves) return std::nullopt;
    hull._halves = *halves;
    hull._cutFace = std::move(cutFace);
    return hull;
}

SceneObject& SlicedHull::Create(std::string name, const MeshPtr& mesh) const {
    // The renderer is read now, not at Slice, so it must still exist and have its mesh.
    const SceneObject& whole = _whole->Object();
    SceneObject& half = CreateObject(std::move(name));
    half.SetPosition(whole.Position()).SetRotation(whole.Rotation()).SetLocalScale(whole.Scale());
    MeshRenderer& renderer = half.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = MaterialsOfHalf(*_whole, _cutFace);
    renderer.castShadows = _whole->castShadows;
    return half;
}

}  // namespace engine
