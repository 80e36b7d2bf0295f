#pragma once

#include "engine/Core.h"

namespace Cubrix::VoxelObjects {
class DynamicVoxelObj;
}
namespace Cubrix::VoxDataProviders {
class VoxFileDataProvider;
}
namespace Rubblex {
class VoxelObject;
}

/// The root of a boss model. It watches how much of its parts is left, and declares its own defeat.
class VoxelBoss : public engine::Component {
public:
    using Parts = engine::List<engine::Ref<Cubrix::VoxelObjects::DynamicVoxelObj>>;

    static constexpr engine::Vec3 OutOfSight{-1000, -1000, -1000};
    static inline engine::Ref<VoxelBoss> instance;

    std::string title;           ///< What the player knows it by.
    float height = 0;            ///< From its root to the top of its head, standing.
    float defeatPercentage = 0;  ///< When set, the manager's share to lose while this boss is the current one.
    bool isBossDefeated = false;
    /// The saved record holds the damage of these parts in this order, then that of the Rubblex parts.
    Parts _dynamicVoxelObjs;
    engine::List<engine::Ref<Rubblex::VoxelObject>> _BossVoxels;  ///< These never count towards the defeat.
    engine::List<engine::Ref<Cubrix::VoxDataProviders::VoxFileDataProvider>> VoxFileDataProvider;
    engine::Ref<engine::SceneObject> finalBossCamLookAtPoint;  ///< Also where the aim starts.
    /// The row's range picks a point between these two, as far as its bullets reach.
    engine::Ref<engine::SceneObject> rangeStartPos, rangeEndPos;

    /// Both kinds together may have no more parts than a save has records for.
    void SetParts(Parts cubrix, engine::List<engine::Ref<Rubblex::VoxelObject>> rubblex);
    const Parts& DynamicVoxelObjs() const { return _dynamicVoxelObjs; }
    const engine::List<engine::Ref<Rubblex::VoxelObject>>& BossVoxels() const { return _BossVoxels; }

    /// Whether a part has fallen for want of what held it up. It counts as destroyed.
    bool HasFallen(const Cubrix::VoxelObjects::DynamicVoxelObj& part) const;

    float TotalBossVoxelCount() const;
    float TotalDestroyedVoxelCount() const;
    /// 0 while its parts hold no voxels yet.
    float TotalDestroyPercentage() const;

    void LoadParts() { Schedule(2, &VoxelBoss::Disable); }
    /// Parks it out of sight.
    void Disable() { Object().SetPosition(OutOfSight); }

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    /// A part that stands on others falls once most of what lies beneath it is gone, rather than float.
    void DropUnheldParts();

    Parts _fallen;
};
