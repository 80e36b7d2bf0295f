#pragma once

#include "engine/Core.h"

class Bullet;
class VoxelBoss;

namespace engine {
class Archive;
}

namespace templates {

/// The bosses in their order, and how hard they are: assets/tables/bosses.json.
struct BossTable {
    struct Entry {
        std::string title;
        std::string model;           ///< Names a .vox file in assets/voxels, and the list of its parts beside it.
        float defeatPercentage = 0;  ///< In place of the table's when set: the first boss is where a player learns.

        void Fields(engine::Archive& archive);
    };

    float defeatPercentage = 0;
    float hitRadius = 0, hitRadiusPerDamage = 0;  ///< Voxels.
    float mostHitRadiusFromDamage = 0;            ///< Voxels that damage adds at most.
    engine::List<int> starsAt;  ///< How far down, in percent, a boss must be for one, two and three stars.
    engine::List<Entry> bosses;

    void Fields(engine::Archive& archive);
    static const BossTable& Get();
};

inline constexpr float BossVoxelSize = 1.25f;
inline constexpr float BossWidth = 44 * BossVoxelSize, BossHeight = 43 * BossVoxelSize;

/// Adds the parts of a figure, standing on `body` and facing +z. They need a voxel manager.
void AddBossParts(engine::SceneObject& body, const std::string& model);

VoxelBoss& Boss(const BossTable::Entry& entry);

/// Lets a bullet blow voxels out of the boss, and be seen on its long way there.
void ArmAgainstBoss(Bullet& bullet, engine::Color color);

}  // namespace templates
