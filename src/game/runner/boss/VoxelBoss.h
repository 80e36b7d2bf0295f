#pragma once

#include "engine/Core.h"

/// The root of a boss model.
class VoxelBoss : public engine::Component {
public:
    static constexpr engine::Vec3 OutOfSight{-1000, -1000, -1000};
    static inline engine::Ref<VoxelBoss> instance;

    bool isBossDefeated = false;
    engine::Ref<engine::SceneObject> finalBossCamLookAtPoint;  ///< Also where the aim starts.
    /// The row's range picks a point between these two, as far as its bullets reach.
    engine::Ref<engine::SceneObject> rangeStartPos, rangeEndPos;

    /// Parks it out of sight.
    void Disable() { Object().SetPosition(OutOfSight); }

private:
    void OnCreate() override { instance = this; }
};
