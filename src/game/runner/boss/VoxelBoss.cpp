/*
 * Tracks how much of a boss is gone and reports its defeat to BossManager. Each frame first drops
 * the parts that have lost their support, then compares the destroyed share with the manager's
 * threshold. Both steps share the list of fallen parts, whose remaining voxels count as destroyed,
 * so one collapse can finish the boss in the same frame.
 */
#include "game/runner/boss/VoxelBoss.h"

#include "game/core/data/DataManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

using namespace engine;

void VoxelBoss::SetParts(Parts cubrix, List<Ref<Rubblex::VoxelObject>> rubblex) {
    // Both kinds of part count towards one limit, checked before either list is replaced.
    if (cubrix.Count() + rubblex.Count() > DataManager::BossPartCount)
        throw StartupError(Object().Name() + " has more parts than a save holds");
    _dynamicVoxelObjs = std::move(cubrix);
    _BossVoxels = std::move(rubblex);
}

void VoxelBoss::OnFirstFrame() {
    Schedule(2, &VoxelBoss::LoadParts);
    isBossDefeated = false;
}

void VoxelBoss::OnFrame() {
    if (!BossManager::instance) return;
    DropUnheldParts();
    if (isBossDefeated) return;
    const float percentage = TotalDestroyPercentage();
    if (Log::IsOn(Log::Level::Debug)) Log::Debug("TotalDestroyedPercentage{}", FormatNumber(percentage, "0.0"));
    // An empty boss has a share of 0, which a threshold of 0 would take for a defeat.
    if (TotalBossVoxelCount() > 0 && BossManager::instance->BossDefeatPercentage() <= percentage)
        BossManager::instance->OnBossDefeat();
}

bool VoxelBoss::HasFallen(const Cubrix::VoxelObjects::DynamicVoxelObj& part) const {
    return std::ranges::any_of(_fallen, [&part](const auto& fallen) { return fallen.Pointer() == &part; });
}

void VoxelBoss::DropUnheldParts() {
    constexpr float HeldWhileLeft = 0.35f;  // Of the cells beneath.
    constexpr float FallDepth = 70, FallSeconds = 1.6f;
    // It topples off the front before it plunges, or it would be seen sliding down through what is left below it.
    constexpr float ToppleDistance = 12;
    for (const auto& part : _dynamicVoxelObjs) {
        if (!part || part->startVoxelCount == 0 || HasFallen(*part)) continue;
        const float bottom = part->Object().LocalPosition().y;
        int beneath = 0, left = 0;
        for (const auto& other : _dynamicVoxelObjs) {
            if (!other || HasFallen(*other) || other->Object().LocalPosition().y >= bottom) continue;
            beneath += other->startVoxelCount;
            left += other->currentVoxelCount;
        }
        // With 1000 cells beneath at the start, a part stays up at 400 left and drops at 300. The
        // lowest parts have nothing beneath and never drop.
        if (beneath == 0 || float(left) >= HeldWhileLeft * float(beneath)) continue;

        // Recorded at once, so that the next frame does not start the fall again and parts higher
        // up no longer count this one as support.
        _fallen.push_back(part);
        SceneObject& falling = part->Object();
        tween::MoveLocalZ(falling, falling.LocalPosition().z + ToppleDistance, FallSeconds).Eased(Ease::OutQuad);
        tween::MoveLocalY(falling, falling.LocalPosition().y - FallDepth, FallSeconds).Eased(Ease::InQuad);
        tween::RotateLocal(falling, falling.LocalAngles() + Vec3(40, 0, 10), FallSeconds).Eased(Ease::InQuad);
    }
}

float VoxelBoss::TotalBossVoxelCount() const {
    int count = 0;
    for (const auto& part : _dynamicVoxelObjs) count += part->startVoxelCount;
    return float(count);
}

float VoxelBoss::TotalDestroyedVoxelCount() const {
    int count = 0;
    // A part that began with 1000 voxels and has 800 left adds 200, or all 1000 once it has
    // fallen.
    for (const auto& part : _dynamicVoxelObjs)
        count += part->startVoxelCount - (HasFallen(*part) ? 0 : part->currentVoxelCount);
    return float(count);
}

float VoxelBoss::TotalDestroyPercentage() const {
    const float total = TotalBossVoxelCount();
    return total > 0 ? TotalDestroyedVoxelCount() / total * 100 : 0;
}
