/*
 * Builds voxel objects in code: the spark and chunk templates, the objects that can be blown
 * apart, and the manager that looks after debris. Chunks and destructible objects share one
 * helper, which puts the voxel component on the object and the mesh on a child. The standard
 * settings are made afresh at each call and go both to single objects and to the manager, so the
 * two start out alike. Both fragment settings name `VoxelChunk` as their prefab.
 */
#include "content/templates/voxels/VoxelObjects.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Palette.h"
#include "engine/core/App.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Stores.h"
#include "game/behaviours/DieTimer.h"
#include "game/runner/Layers.h"
#include "game/voxel/DebrisHeap.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/modifications/VoxModifications.h"

using namespace engine;
using namespace Cubrix;

namespace templates {
namespace {

// Callers rely on `targetFilter` being set on return, since they hang the collider on the same
// child that carries the mesh.
template <class VoxelObj>
VoxelObj& AddVoxelObj(SceneObject& object, int layer, const MeshSettingsObj& settings) {
    VoxelObj& voxels = object.SetLayer(layer).Add<VoxelObj>();
    voxels.setPivot = false;
    // A copy for this object alone, so that a later change to its settings leaves other objects as
    // they were.
    voxels.meshSettings = std::make_shared<MeshSettingsObj>(settings);
    voxels.targetFilter = object.AddChild("Voxel Mesh").SetLayer(layer).Add<MeshRenderer>();
    voxels.targetFilter->SetSharedMaterial(VoxelMaterial());
    return voxels;
}

}  // namespace

void PartPlace::Fields(Archive& archive) {
    archive("name", name)("corner", corner)("isolationOrigin", isolationOrigin);
}

List<PartPlace> LoadPartPlaces(const std::string& model) {
    const std::string file = "voxels/" + model + ".json";
    List<PartPlace> places;
    // A file that gives no content is passed on as empty text. The relative path goes along as the
    // name of what is being read.
    ReadJson(ReadFile(App::AssetFolder() / file).value_or(""), file, Archived(places));
    return places;
}

ParticleSystem& VoxelSparks() {
    return *Template("Voxel Sparks", [](SceneObject& root) {
                DieTimer& timer = kit::Sparks(root, {.color = palette::Gold}).Object().Add<DieTimer>();
                timer._timer = 1;
                timer._useScaleAnimation = false;
            }).GetInChildren<ParticleSystem>();
}

MaterialPtr VoxelMaterial() {
    // Made at the first call and then shared by the chunks, the destructible objects and the
    // manager, so a change to it shows on them all.
    static const MaterialPtr material = Share(Material{.gloss = 0, .rim = 0, .fog = false});
    return material;
}

SceneObject& VoxelChunk() {
    return Template("Voxel Chunk", [](SceneObject& root) {
        // It has so few faces that a second job would only make it show later.
        auto& voxels = AddVoxelObj<VoxelObjBase>(root, Layers::VoxelDebris, {.meshConstructionJob = false});
        voxels.targetFilter->castShadows = false;
        // The collider sits on the mesh child, while the body and the modifications sit on the
        // root.
        voxels.targetCollider = kit::Solid(voxels.targetFilter->Object(), {.size = Vec3(0.05f)});
        kit::Body(root);
        root.Add<VoxelModifications::Mod_SmallFragment>();
        root.Add<VoxelModifications::Mod_VoxelMass>();
    });
}

MeshSettingsObj StandardMeshSettings() {
    return {.emptyAction = MeshSettingsObj::EmptyAction::None};
}

IsoSettings StandardIsolationSettings() {
    return {.isolationFragmentPrefab = VoxelChunk(), .minVoxelCount = 2};
}

DynSettings StandardDynamicSettings() {
    return {.fragmentPrefab = VoxelChunk(),
            .defaultSphereSettings = {.minSphereRadius = 2, .maxSphereRadius = 10, .fragmentCover = 0.26f},
            .maxFragmentsPerFrame = 8};
}

// `object` itself gets the voxel component and the boss layer; the mesh and its collider go on the
// child.
DynamicVoxelObj& AddDestructible(SceneObject& object, float voxelSize) {
    auto& voxels = AddVoxelObj<DynamicVoxelObj>(object, Layers::Boss, StandardMeshSettings());
    voxels.objectScale = voxelSize;
    voxels.targetCollider = voxels.targetFilter->Object().Add<MeshCollider>();
    voxels.isoSettings = std::make_shared<IsoSettings>(StandardIsolationSettings());
    voxels.dynamicSettings = std::make_shared<DynSettings>(StandardDynamicSettings());
    return voxels;
}

void BuildVoxelManager(SceneObject& root) {
    VoxelManager& manager = root.Add<VoxelManager>();
    manager.standardMaterial = VoxelMaterial();
    manager.standardCollider = VoxelManager::ColliderType::Standard;
    manager.standardMeshSettings = std::make_shared<MeshSettingsObj>(StandardMeshSettings());
    manager.standardIsolationSettings = std::make_shared<IsoSettings>(StandardIsolationSettings());
    manager.standardDynamicSettings = std::make_shared<DynSettings>(StandardDynamicSettings());
    manager.fragmentParent = root.AddChild("Debris").Add<DebrisHeap>().Object();
    // The pool is listed under the very template that the fragment settings name as their prefab.
    // Change one and the other must follow.
    manager.fragmentPools = {{VoxelChunk(), 32}};
}

}  // namespace templates
