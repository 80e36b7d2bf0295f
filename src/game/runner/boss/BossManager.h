#pragma once

#include "engine/Core.h"

class VoxelBoss;

/// Owns the current boss. A scene that has one ends its levels at the boss instead of at a money tank.
class BossManager : public engine::Component {
public:
    static inline engine::Ref<BossManager> instance;

    engine::List<engine::Ref<VoxelBoss>> _VoxelBossList;  ///< Templates in boss order; the last one repeats.
    float _BossDefeatPercentage = 50;                     ///< Of its voxels, that a boss must lose.
    float CollisionScaleMultiplier = 0;                   ///< Cells that a hit widens by for each point of damage.
    float MostWidening = engine::Infinity;                ///< Cells that damage can widen a hit by at most.
    engine::List<int> _starsAt{0, 50, 100};               ///< How far down, in percent, for one, two and three stars.
    engine::Ref<VoxelBoss> CurrentBoss;                   ///< None until the first frame.

    float BossDefeatPercentage() const { return _BossDefeatPercentage; }
    /// How far the current boss has gone towards its fall, from 0 when whole to 1 once fallen. A boss falls at
    /// `BossDefeatPercentage` of its voxels, not at all of them, so this is what its bar and the win screen show.
    float DefeatShare() const;
    /// The same in whole percent, rounded down so that a boss that stands never reads as all down.
    int PercentDown() const;
    /// The stars of a level that ended at the boss, by how far down it is.
    int Stars() const;
    /// What the volley came to, as the run's screen and the win screen say it.
    std::string ResultLine(std::string_view between = " - ") const;

    void InitiateBossObject(engine::Vec3 spawnPosition);
    /// Brings the boss to the finish.
    void SetBossPosition(engine::Vec3 position);
    void OnBossDefeat();
    /// Replaces a defeated boss by the next one. The caller saves the record.
    void ResetBossProcess();
    /// Replays the saved damage.
    void DestroyRemovedVoxels();

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _arrivalSeen = false;  ///< For the row's present stop at the boss.
};
