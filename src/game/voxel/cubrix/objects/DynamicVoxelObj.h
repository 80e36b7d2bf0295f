#pragma once

#include "game/voxel/cubrix/objects/IsolatedVoxelObj.h"

namespace Cubrix::VoxelObjects {

/// A voxel object that loses voxels to hits, one hit at a time, and throws them off as fragments. When it is a part of
/// the current boss, its damage goes into the saved record.
class DynamicVoxelObj : public IsolatedVoxelObj {
public:
    std::shared_ptr<const DynSettings> dynamicSettings;
    engine::Vec3 lastDestructionPoint;  ///< In the world.

    engine::Event<DynamicVoxelObj&, VoxDestructionEventArgs&> onRubblex;  ///< Before a hit is accepted.
    engine::Event<std::span<const int>> onVoxelsRemoved;                  ///< Copy what is to be kept.
    engine::Event<engine::SceneObject&> onFragmentSpawned;

    /// False when the hit is refused: the object is off, has no grid or is busy with another, or a listener blocks it.
    bool AddDestruction(const DestructionData& data, const FragmenterSettings& fragmenterSettings = {});
    /// Places are in the world, sizes in cells.
    bool AddDestruction_Sphere(engine::Vec3 position, float sphereRadius, const FragmenterSettings& settings = {});
    bool AddDestruction_Cube(engine::Vec3 position, float cubeHalfExtends, const FragmenterSettings& settings = {});
    bool AddDestruction_Line(engine::Vec3 start, engine::Vec3 end, float radius,
                             const FragmenterSettings& settings = {});
    void DestroyAllVoxels();
    /// Replays the damage that the saved record holds for this part of the boss.
    void RemoveDestroyedVoxels();

    void QuickSetup(engine::Ref<VoxelManager> manager) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

    bool AssertVoxelObject() const override;
    void CreateJobs() override;
    bool CanDestroyObject() const override;
    void DisposeAll() override;

private:
    engine::Sequence Destruct(DestructionData shape, FragmenterSettings settings);
    engine::Sequence SpawnFragments();
    FragmenterSettings SettingsOfMode(const FragmenterSettings& given) const;
    bool IsUsedUpBy(int hitCount, const FragmenterSettings& settings) const;
    void SetDestructionActive(bool active);
    /// -1 unless it is a part of the current boss.
    int PlaceInBoss();
    void SaveDamage(std::span<const int> hits);

    Owned<IDestructor> destructor;
    Owned<IFragmenter> fragmenter;
    engine::SequenceHandle _destruction, _spawning;
    engine::Transient<bool> destructionActive, fragmenterActive, fragmentProcessingActive;
};

}  // namespace Cubrix::VoxelObjects

namespace Cubrix {
using VoxelObjects::DynamicVoxelObj;
}
