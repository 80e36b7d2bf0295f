#include "engine/cutting/SlicedHull.h"

namespace engine {

Plane PlaneInSpaceOf(const SceneObject& object, Vec3 point, Vec3 normal) {
    return Plane::Through(object.ToLocal(point), Normalized(normal * glm::mat3(object.Matrix())));
}

std::vector<MaterialPtr> MaterialsOfHalf(const MeshRenderer& whole, MaterialPtr cutFace) {
    std::vector<MaterialPtr> materials = whole.materials;
    materials.resize(size_t(whole.mesh->SubMeshCount()), materials.empty() ? nullptr : materials.back());
    materials.push_back(std::move(cutFace));
    return materials;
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
