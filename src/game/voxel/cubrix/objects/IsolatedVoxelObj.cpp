/*
 * Finds the parts of a grid that have come loose and turns them into objects of their own. OnFrame
 * drives this by flags: a request starts a search, the labels it returns are applied to the grid,
 * and in fragment mode the processor then cuts islands, which SpawnIslands hands to new objects.
 * Each stage is polled, so the work can spread over several frames. The base class has its turn
 * first in each frame and makes the mesh that a finished search asks for.
 */
#include "game/voxel/cubrix/objects/IsolatedVoxelObj.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/jobs/Isolator.h"

using namespace engine;

namespace Cubrix::VoxelObjects {

void IsolatedVoxelObj::QuickSetup(Ref<VoxelManager> manager) {
    VoxelObjBase::QuickSetup(manager);
    if (!manager) return;
    isoSettings = manager->standardIsolationSettings;
    fragmentParent = manager->fragmentParent;
}

bool IsolatedVoxelObj::AssertVoxelObject() const {
    return Check(bool(isoSettings), "No isolation settings assigned!") && VoxelObjBase::AssertVoxelObject();
}

void IsolatedVoxelObj::CreateJobs() {
    using namespace Jobs::Isolator;
    VoxelObjBase::CreateJobs();
    const IsolationMode mode = isoSettings->isolationMode;
    if (mode != IsolationMode::None) isolator = std::make_shared<CCL_Isolator>(isolationOrigin, Grid());
    if (mode == IsolationMode::Fragment) isolationProcessor = std::make_shared<IsolationProcessor>(Grid());
}

void IsolatedVoxelObj::OnFirstFrame() {
    VoxelObjBase::OnFirstFrame();
    if (isValidObject && isoSettings && isoSettings->runIsolationOnStart) RequestIsolation();
    if (VoxelManager::HasInstance()) fragmentParent = VoxelManager::Instance()->fragmentParent;
}

void IsolatedVoxelObj::OnFrame() {
    VoxelObjBase::OnFrame();
    if (!IsReady()) return;

    // A request that is blocked here stays set, so it is served in a later frame and not lost.
    if (isolatorRequested && !isolatorActive && !lockIsolatorRun && !isolationProcessorActive) {
        isolatorRequested = false;
        isolatorActive = true;
        isolator->Begin(Grid());
    }
    if (isolatorActive && isolator->IsFinished()) FinishIsolation();
    if (isolationProcessorActive && isolationProcessor->ProcessorCompleted()) SpawnIslands();
}

void IsolatedVoxelObj::FinishIsolation() {
    const auto search = std::shared_ptr(isolator);  // Keeps the labels, should a listener clear this object.
    const std::span<const Label> labels = search->GetResults();
    Jobs::Simple::VoxelOverride(voxelData->voxels, labels);
    onIsolationDataReturned.Raise(labels);
    if (search.get() != isolator.get()) return;  // That grid is gone.

    if (isolationProcessor) {
        isolationProcessor->ProcessIsolationData(labels);
        isolationProcessorActive = true;
    }
    if (!lockIsolatorRebuild) meshRegenerationRequested = true;
    // The new search still waits until the processor has finished with the present labels, because
    // OnFrame checks for that too.
    if (search->HasMoreIslands()) RequestIsolation();
    isolatorActive = false;
}

void IsolatedVoxelObj::SpawnIslands() {
    isolationProcessorActive = false;
    auto [positions, islands] = isolationProcessor->CreateFragments();
    for (size_t i = 0; i < islands.size(); ++i) {
        if (!islands[i].ActiveCountLarger(isoSettings->minVoxelCount)) continue;
        SceneObject& spawned = SpawnAt(*isoSettings->isolationFragmentPrefab, positions[i]);
        // The piece has to appear where its cells were, so its mesh must not be shifted to a
        // pivot. This has to be set before the grid is handed over.
        if (const Ref<VoxelObjBase> voxels = spawned.Get<VoxelObjBase>()) voxels->setPivot = false;
        HandOver(std::move(islands[i]), spawned);
        onIsolationFragmentCreated.Raise(spawned);
    }
}

// With voxels of side 0.5, cell (4, 0, 2) lies at (2, 0, 1) in the mesh object's space. Going
// through that object takes its pivot shift into account.
SceneObject& IsolatedVoxelObj::SpawnAt(SceneObject& prefab, Vec3 cell) const {
    const Vec3 position = targetFilter->Object().ToWorld(cell * GetSingleVoxelSize());
    return InstantiateVox(prefab, position, Object().Rotation()).SetParent(fragmentParent);
}

void IsolatedVoxelObj::HandOver(VoxelData piece, SceneObject& spawned) const {
    const Ref<VoxelObjBase> voxels = spawned.Get<VoxelObjBase>();
    if (!voxels) return;
    // The side of a voxel is passed on even if this object is scaled by its diagonal, since the
    // same diagonal over a smaller grid would give larger voxels. The mesher takes the size when
    // the grid is assigned, so both values come first.
    voxels->scaleType = ScaleType::Voxel;
    voxels->objectScale = GetSingleVoxelSize();
    if (const Ref<IsolatedVoxelObj> isolated = voxels.As<IsolatedVoxelObj>()) isolated->fragmentParent = fragmentParent;
    voxels->AssignVoxelData(std::move(piece), false);
}

void IsolatedVoxelObj::DisposeAll() {
    // The flags must fall together with the workers, because OnFrame uses a worker without a null
    // check when its flag is set.
    isolatorRequested = isolatorActive = isolationProcessorActive = false;
    lockIsolatorRun = lockIsolatorRebuild = false;
    isolationProcessor.reset();
    isolator.reset();
    VoxelObjBase::DisposeAll();
}

}  // namespace Cubrix::VoxelObjects
