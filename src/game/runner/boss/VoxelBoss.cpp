#include "game/runner/boss/VoxelBoss.h"

#include "game/runner/boss/BossManager.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

using namespace engine;

void VoxelBoss::OnFirstFrame() {
    Schedule(2, &VoxelBoss::LoadParts);
    isBossDefeated = false;
}

void VoxelBoss::OnFrame() {
    if (isBossDefeated || !BossManager::instance) return;
    const float percentage = TotalDestroyPercentage();
    if (Log::IsOn(Log::Level::Debug)) Log::Debug("TotalDestroyedPercentage{}", FormatNumber(percentage, "0.0"));
    if (TotalBossVoxelCount() > 0 && BossManager::instance->BossDefeatPercentage() <= percentage)
        BossManager::instance->OnBossDefeat();
}

float VoxelBoss::TotalBossVoxelCount() const {
    int count = 0;
    for (const auto& part : _dynamicVoxelObjs) count += part->startVoxelCount;
    return float(count);
}

float VoxelBoss::TotalDestroyedVoxelCount() const {
    int count = 0;
    for (const auto& part : _dynamicVoxelObjs) count += part->startVoxelCount - part->currentVoxelCount;
    return float(count);
}

float VoxelBoss::TotalDestroyPercentage() const {
    const float total = TotalBossVoxelCount();
    return total > 0 ? TotalDestroyedVoxelCount() / total * 100 : 0;
}
