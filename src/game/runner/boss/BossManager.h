#pragma once

#include "engine/Core.h"

class VoxelBoss;

/// Owns the current boss. A scene that has one ends its levels at the boss instead of at a money tank.
class BossManager : public engine::Component {
public:
    static inline engine::Ref<BossManager> instance;

    engine::List<engine::Ref<VoxelBoss>> _VoxelBossList;  ///< Templates in boss order; the last one repeats.
    engine::Ref<VoxelBoss> CurrentBoss;

    void InitiateBossObject(engine::Vec3 spawnPosition);
    /// Brings the boss to the finish.
    void SetBossPosition(engine::Vec3 position);
    /// Replaces a defeated boss by the next one.
    void ResetBossProcess();

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
};
