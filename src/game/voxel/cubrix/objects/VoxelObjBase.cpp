/*
 * Carries a voxel grid from its assignment to a visible mesh and a matching collider, and clears
 * up once no voxel is left. AssignVoxelData stores the grid and raises flags; OnFrame serves them,
 * running GenerateMesh as a sequence that waits for the mesher and ends in SetMesh and
 * FitCollider. A threaded collider bake follows as a separate step. Two flags gate the work:
 * isValidObject says that there is a grid to work on, isCreated that Create has run through. Clear
 * resets both, while DisposeAll leaves isCreated alone.
 */
#include "game/voxel/cubrix/objects/VoxelObjBase.h"

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/VoxFile.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/jobs/ColliderBaker.h"
#include "game/voxel/cubrix/jobs/Meshers.h"

using namespace engine;

namespace Cubrix::VoxelObjects {

// Setting up

void VoxelObjBase::QuickSetup(Ref<VoxelManager> manager) {
    if (!manager) return Log::Warning("Add a Voxel Manager to the scene, if you want to use quick setup");
    if (targetFilter) return Log::Info("Can not create a new target Filter, already exists!");

    SceneObject& child = Object().AddChild("Voxel Mesh").SetLayer(Layer());
    targetFilter = child.Add<MeshRenderer>();
    if (manager->standardMaterial) targetFilter->SetSharedMaterial(manager->standardMaterial);
    targetCollider = {};
    if (manager->standardCollider != VoxelManager::ColliderType::None) {
        MeshCollider& collider = child.Add<MeshCollider>();
        collider.convex = manager->standardCollider == VoxelManager::ColliderType::Convex;
        targetCollider = collider;
    }
    meshSettings = manager->standardMeshSettings;
}

bool VoxelObjBase::Check(bool holds, std::string_view error) {
    if (!holds) Log::Error("{}", error);
    return holds;
}

bool VoxelObjBase::AssertVoxelObject() const {
    // The checks stop at the first failure, so the last one can rely on a target filter. It is
    // there because the pivot shift moves the filter's object, which would otherwise be this
    // object itself.
    return Check(GetSingleVoxelSize() != 0, "Object scale can not be zero!") &&
           Check(bool(targetFilter), "Target filter is null!") &&
           Check(bool(meshSettings), "Mesh settings not assigned!") &&
           Check(!setPivot || &targetFilter->Object() != &Object(),
                 "If setPivot is enabled the targetFilter needs to be on a child of the object!");
}

void VoxelObjBase::OnFirstFrame() {
    const Ref<MeshCollider> collider = targetCollider.As<MeshCollider>();
    const Ref<RigidBody> body = Get<RigidBody>();
    const bool freezes = meshSettings && meshSettings->freezeRbWhileBaking && meshSettings->useThreadedCollisionBaking;
    // Holds the body still while its collider has no mesh yet. ServeColliderBake releases it after
    // the first bake, so this is done only where bakes are threaded.
    if (freezes && body && collider && !collider->mesh) body->isKinematic = true;
}

void VoxelObjBase::AssignVoxelData(std::optional<VoxelData> data, bool editorMode) {
    if (meshRegenerationActive && Object().IsActive()) return;
    // The old grid goes even if no new one was given.
    DisposeAll();
    if (!data) return Log::Error("AssignVoxelData without valid voxeldata called! ({})", Describe());

    voxelData = std::move(data);
    if (calculateVoxelCount) startVoxelCount = currentVoxelCount = ActiveVoxelCount();
    isValidObject = meshRegenerationRequested = true;
    // An object already created only gets new workers, and OnFrame starts its mesh from the
    // request. Create starts the mesh itself.
    isCreated ? CreateJobs() : Create(editorMode);
    // In editor mode Create ends by dropping the grid, and then there is nothing to announce.
    if (voxelData) onVoxeldataChanged.Raise(*voxelData);
}

void VoxelObjBase::Create(bool editorMode) {
    // The grid is kept and isCreated stays false, so OnFrame calls this again once the object is
    // on.
    if (!IsActiveAndEnabled()) return;
    if (!AssertVoxelObject()) {
        // Without this OnFrame would try again, and log the same error, in every frame.
        isValidObject = false;
        return;
    }
    pivotInit = false;
    CreateJobs();
    _meshing = Run(GenerateMesh(editorMode));
    // GenerateMesh never waits for a frame in editor mode, so the mesh is already set when the
    // grid goes.
    if (editorMode) DisposeAll();
    isCreated = true;
}

void VoxelObjBase::CreateJobs() {
    using namespace Jobs::Mesher;
    if (meshSettings->mesherType == MeshSettingsObj::MeshCalculationType::Parallel3) {
        mesher = std::make_shared<TripleGreedyMesher>(GetSingleVoxelSize());
    } else {
        mesher = std::make_shared<GreedyMesher>(GetSingleVoxelSize());
    }
    // The baker outlives a change of grid, unlike the mesher, which is built for one voxel size.
    if (!colliderBaker) colliderBaker = std::make_shared<Jobs::ColliderBaker::ColliderBaker>();
}

// Frame by frame

void VoxelObjBase::OnEnable() {
    // Being switched off has cut a mesh short.
    if (meshRegenerationActive && !_meshing.IsRunning()) {
        meshRegenerationActive = false;
        meshRegenerationRequested = true;
    }
}

void VoxelObjBase::OnFrame() {
    // Comes first, since a destroyed object is no longer valid and the steps below are then
    // skipped. The request stays set while a subclass is still busy.
    if (objectDestructionRequested && CanDestroyObject()) DestroyVoxObj();
    // A grid that came while the object was off has had to wait until now.
    if (isValidObject && !isCreated) Create(false);
    if (!IsReady()) return;

    if (meshRegenerationRequested && !meshRegenerationActive) _meshing = Run(GenerateMesh(false));
    ServeColliderBake();
}

Sequence VoxelObjBase::GenerateMesh(bool editorMode) {
    // Cleared at the start, so that a change made while this mesh is under way asks for another
    // one.
    meshRegenerationRequested = false;
    meshRegenerationActive = true;
    if (calculateVoxelCount) currentVoxelCount = ActiveVoxelCount();
    if (voxelData->IsEmpty()) {
        SetMesh(nullptr, editorMode);
        co_return;  // It stays busy until the destruction that this has asked for.
    }

    mesher->Prepare(*voxelData);
    while (!editorMode && !mesher->IsGreedyJobFinished()) co_await NextFrame();

    if (!editorMode && meshSettings->meshConstructionJob) {
        mesher->StartBuildMesh();
        while (!mesher->IsMeshJobFinished()) co_await NextFrame();
        MeshPtr mesh = mesher->CompleteMeshBuilding();
        co_await NextFrame();
        SetMesh(std::move(mesh), editorMode);
    } else {
        SetMesh(mesher->CreateMeshInstantly(), editorMode);
    }
    meshRegenerationActive = false;
}

void VoxelObjBase::SetMesh(MeshPtr mesh, bool editorMode) {
    // Listeners see the mesh as it was built; only afterwards does one without vertices count as
    // none.
    onMeshGenerated.Raise(mesh);
    if (mesh && mesh->VertexCount() == 0) mesh = nullptr;
    if (!mesh && !editorMode) objectDestructionRequested = true;
    targetFilter->mesh = mesh;

    // Bounds from (0, 0, 0) to (4, 2, 4) with a placement of 0.5 move the mesh by (-2, -1, -2).
    // Later meshes keep that shift, so the object does not jump as it loses voxels.
    if (!pivotInit && setPivot && mesh)
        targetFilter->Object().SetLocalPosition(-(mesh->bounds.min + mesh->bounds.Size() * pivotPlacement));
    pivotInit = true;
    FitCollider(!editorMode && meshSettings->useThreadedCollisionBaking);
}

void VoxelObjBase::FitCollider(bool bakeOnWorker) {
    const MeshPtr mesh = targetFilter ? targetFilter->mesh : nullptr;
    if (const Ref<BoxCollider> box = targetCollider.As<BoxCollider>()) {
        // Without a mesh the box shrinks to a point at its own centre.
        box->FitTo(mesh ? mesh->bounds : Bounds{box->center, box->center});
    } else if (const Ref<MeshCollider> collider = targetCollider.As<MeshCollider>()) {
        // Until the bake is served the collider keeps its former mesh. A missing mesh is set at
        // once, which also cancels a waiting request.
        colliderBakeRequested = mesh && bakeOnWorker;
        if (!colliderBakeRequested) collider->mesh = mesh;
    }
}

void VoxelObjBase::ServeColliderBake() {
    // One bake runs at a time; a request that comes meanwhile waits, and then takes whatever mesh
    // is current.
    if (colliderBakeRequested && !colliderBakeActive) {
        colliderBakeRequested = false;
        colliderBakeActive = true;
        colliderBaker->BakeCollider(targetCollider.As<MeshCollider>(), targetFilter->mesh);
    }
    if (colliderBakeActive && colliderBaker->isCompleted()) {
        colliderBakeActive = false;
        colliderBaker->FinishBaking();
        const Ref<RigidBody> body = Get<RigidBody>();
        if (body && meshSettings->freezeRbWhileBaking) body->isKinematic = false;
    }
}

// Letting go

void VoxelObjBase::DestroyVoxObj() {
    onVoxelDestroy.Raise();
    Clear();
    switch (meshSettings->emptyAction) {
        case MeshSettingsObj::EmptyAction::Destroy: Object().Destroy(); break;
        case MeshSettingsObj::EmptyAction::Deactive: Object().SetActive(false); break;
        case MeshSettingsObj::EmptyAction::None: break;
    }
}

void VoxelObjBase::Clear() {
    objectDestructionRequested = meshRegenerationRequested = false;
    colliderBakeActive = false;
    if (targetFilter) targetFilter->mesh = nullptr;
    // Reads the filter's mesh, so it has to follow the line that removes it.
    FitCollider(false);
    isCreated = false;
    DisposeAll();
}

void VoxelObjBase::DisposeAll() {
    // The sequence uses the mesher and the grid, so it is stopped before they are freed.
    _meshing.Stop();
    meshRegenerationActive = false;
    isValidObject = false;
    mesher.reset();
    voxelData.reset();
}

// Questions

const VoxelData& VoxelObjBase::Grid() const {
    if (!voxelData) throw Fault("The voxel object has no grid");
    return *voxelData;
}

float VoxelObjBase::GetSingleVoxelSize() const {
    // In units, a grid of 2 by 3 by 6 cells has a diagonal of 7, so a scale of 3.5 gives voxels of
    // 0.5. Only this case needs a grid.
    return scaleType == ScaleType::Voxel ? objectScale : objectScale / Length(Vec3(Grid().length));
}

Color VoxelObjBase::GetColorFromVoxelData() const {
    const std::vector<Color>& palette = Grid().palette;
    return palette.empty() ? Color{} : Random::Pick(palette);
}

// The inverse of To3D: (1, 2, 3) with xMax 4 and yMax 5 gives 1 + (2 + 3 * 5) * 4 = 69. A result
// that is not finite becomes the lowest int.
int VoxelObjBase::To1D(Vec3 index, int xMax, int yMax) {
    const float place = index.x + (index.y + index.z * float(yMax)) * float(xMax);
    return std::isfinite(place) ? FloorToInt(std::trunc(place)) : std::numeric_limits<int>::min();
}

// Works on each axis by itself, so the result need not be the place of a voxel. An empty list
// gives the largest float on all three axes.
Vec3 VoxelObjBase::GetMinV3(std::span<const ModelVoxel> voxels) {
    Vec3 min(std::numeric_limits<float>::max());
    for (const ModelVoxel& voxel : voxels) min = glm::min(min, voxel.position);
    return min;
}

SceneObject& VoxelObjBase::InstantiateVox(SceneObject& prefab) {
    return VoxelManager::HasInstance() ? VoxelManager::Instance()->InstantiatePooled(prefab) : prefab.Copy();
}

SceneObject& VoxelObjBase::InstantiateVox(SceneObject& prefab, Vec3 position, Quat rotation) {
    return VoxelManager::HasInstance() ? VoxelManager::Instance()->InstantiatePooled(prefab, position, rotation)
                                       : prefab.Copy(position, rotation);
}

}  // namespace Cubrix::VoxelObjects
