#pragma once

#include <optional>

#include "engine/Core.h"
#include "game/voxel/cubrix/data/Settings.h"
#include "game/voxel/cubrix/jobs/Interfaces.h"

namespace engine {
class MeshRenderer;
struct ModelVoxel;
}  // namespace engine

namespace Cubrix {
class VoxelManager;
}
namespace Cubrix::Jobs::ColliderBaker {
class ColliderBaker;
}

namespace Cubrix::VoxelObjects {

/// Something that one live voxel object owns, and its copies start without. `T` may be incomplete where it is declared.
template <class T>
using Owned = engine::Transient<std::shared_ptr<T>>;

/// Owns a voxel grid, keeps a mesh and a collider in step with it, and removes itself when no voxel is left.
/// Only the main thread touches the grid; the workers get copies.
class VoxelObjBase : public engine::Component {
public:
    /// Whether `objectScale` is the side of one voxel or the diagonal of the whole grid.
    enum class ScaleType { Voxel = 0, Units = 1 };

    bool setPivot = true;               ///< Moves the mesh once, so that `pivotPlacement` lies on the origin.
    engine::Vec3 pivotPlacement{0.5f};  ///< As shares of the first mesh's bounds.
    ScaleType scaleType = ScaleType::Voxel;
    float objectScale = 1;
    engine::Ref<engine::MeshRenderer> targetFilter;  ///< Its object's space is the grid's.
    engine::Ref<engine::Collider> targetCollider;    ///< A mesh or a box collider follows the mesh.
    std::shared_ptr<const MeshSettingsObj> meshSettings;

    bool calculateVoxelCount = false;
    int startVoxelCount = 0;    ///< When the grid was assigned.
    int currentVoxelCount = 0;  ///< When the last mesh was begun.

    // Served in a later frame.
    bool meshRegenerationRequested = false;
    bool objectDestructionRequested = false;

    engine::Event<std::shared_ptr<const engine::Mesh>> onMeshGenerated;  ///< Also with none.
    engine::Event<const VoxelData&> onVoxeldataChanged;                  ///< When a grid is assigned.
    engine::Event<> onVoxelDestroy;                                      ///< While the grid is still there.

    /// The only way in for a grid. It is dropped while a mesh is being made.
    virtual void AssignVoxelData(std::optional<VoxelData> data, bool editorMode);
    /// Lets go of the grid, the mesh and whatever was under way.
    virtual void Clear();
    /// Adds a child with a renderer and a collider, and takes the manager's standard settings.
    virtual void QuickSetup(engine::Ref<VoxelManager> manager);

    /// Null while it has no grid, when the three below are faults.
    const VoxelData* CurrentVoxelData() const { return voxelData ? &*voxelData : nullptr; }
    int ActiveVoxelCount() const { return Grid().GetActiveVoxelCount(); }
    engine::Int3 VoxelDataLength() const { return Grid().length; }
    int VoxelDataVolume() const { return Grid().Volume(); }
    float GetSingleVoxelSize() const;
    /// Any colour of the palette.
    engine::Color GetColorFromVoxelData() const;

    static engine::Vec3 To3D(int index, int xMax, int yMax) { return VoxelData::To3D(index, {xMax, yMax, 0}); }
    engine::Vec3 To3D(int index) const { return VoxelData::To3D(index, Grid().length); }
    static int To1D(engine::Vec3 index, int xMax, int yMax);
    static engine::Vec3 GetMinV3(std::span<const engine::ModelVoxel> voxels);

    /// From the voxel manager's pool, if there is a manager.
    static engine::SceneObject& InstantiateVox(engine::SceneObject& prefab);
    static engine::SceneObject& InstantiateVox(engine::SceneObject& prefab, engine::Vec3 position,
                                               engine::Quat rotation);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override { DisposeAll(); }
    void OnQuit() override { DisposeAll(); }

    /// Logs the first thing that is wrong with how the object is set up.
    virtual bool AssertVoxelObject() const;
    virtual void CreateJobs();
    virtual bool CanDestroyObject() const { return true; }
    /// Stops every sequence that works on the grid, waits for the workers, and frees them and the grid.
    virtual void DisposeAll();

    /// Logs the error unless the check holds.
    static bool Check(bool holds, std::string_view error);
    const VoxelData& Grid() const;
    /// It has a grid, and the workers for it.
    bool IsReady() const { return isValidObject && isCreated; }

    engine::Transient<std::optional<VoxelData>> voxelData;
    engine::Transient<bool> isValidObject;

private:
    void Create(bool editorMode);
    engine::Sequence GenerateMesh(bool editorMode);
    void SetMesh(std::shared_ptr<const engine::Mesh> mesh, bool editorMode);
    void FitCollider(bool bakeOnWorker);
    void ServeColliderBake();
    void DestroyVoxObj();

    Owned<IVoxMesher> mesher;
    Owned<Jobs::ColliderBaker::ColliderBaker> colliderBaker;
    engine::SequenceHandle _meshing;
    engine::Transient<bool> isCreated, pivotInit;
    engine::Transient<bool> meshRegenerationActive, colliderBakeActive, colliderBakeRequested;
};

}  // namespace Cubrix::VoxelObjects

namespace Cubrix {
using VoxelObjects::VoxelObjBase;
}
