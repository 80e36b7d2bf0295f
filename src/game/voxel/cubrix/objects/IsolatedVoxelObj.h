#pragma once

#include "game/voxel/cubrix/objects/VoxelObjBase.h"

namespace Cubrix::Jobs::Isolator {
class CCL_Isolator;
class IsolationProcessor;
}  // namespace Cubrix::Jobs::Isolator

namespace Cubrix::VoxelObjects {

/// A voxel object that drops whatever is no longer joined to one side of its grid.
class IsolatedVoxelObj : public VoxelObjBase {
public:
    std::shared_ptr<const IsoSettings> isoSettings;
    IsolationOrigin isolationOrigin = IsolationOrigin::YNeg;
    engine::Ref<engine::SceneObject> fragmentParent;  ///< The voxel manager's takes its place, if there is a manager.

    engine::Event<engine::SceneObject&> onIsolationFragmentCreated;
    engine::Event<std::span<const Label>> onIsolationDataReturned;  ///< Copy what is to be kept.

    void QuickSetup(engine::Ref<VoxelManager> manager) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool AssertVoxelObject() const override;
    void CreateJobs() override;
    bool CanDestroyObject() const override { return !isolatorActive && !isolationProcessorActive; }
    void DisposeAll() override;

    void RequestIsolation() { isolatorRequested = isoSettings->isolationMode != IsolationMode::None; }
    /// A copy of the template under `fragmentParent`, with its origin on that cell.
    engine::SceneObject& SpawnAt(engine::SceneObject& prefab, engine::Vec3 cell) const;
    /// Gives the grid to the spawned object's voxel object, if it has one, at this object's scale.
    void HandOver(VoxelData piece, engine::SceneObject& spawned) const;

    /// While a hit is under way no search starts, and one that ends leaves it to the hit to ask for a mesh.
    engine::Transient<bool> lockIsolatorRun, lockIsolatorRebuild;

private:
    void FinishIsolation();
    void SpawnIslands();

    Owned<Jobs::Isolator::CCL_Isolator> isolator;
    Owned<Jobs::Isolator::IsolationProcessor> isolationProcessor;
    engine::Transient<bool> isolatorRequested, isolatorActive, isolationProcessorActive;
};

}  // namespace Cubrix::VoxelObjects

namespace Cubrix {
using VoxelObjects::IsolatedVoxelObj;
}
