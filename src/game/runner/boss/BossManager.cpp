#include "game/runner/boss/BossManager.h"

#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/player/Player.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"
#include "game/voxel/cubrix/providers/VoxDataProviders.h"

using namespace engine;

void BossManager::OnFirstFrame() {
    InitiateBossObject(VoxelBoss::OutOfSight);
}

void BossManager::OnFrame() {
    const bool arrived = GameManager::Instance().Player->reachedBoss;
    // The row stops at the first tank that it could not break, among the others still standing, which would stand
    // between it and the boss and cover its hints.
    if (arrived && !std::exchange(_arrivalSeen, true) && FinishRoad::instance) FinishRoad::instance->ClearForBoss();
    if (!arrived) _arrivalSeen = false;

    // Aiming hides the finish too, and then the boss must stay.
    const bool finishIsAway = FinishRoad::instance && !FinishRoad::instance->Object().IsActiveSelf();
    if (finishIsAway && !arrived) CurrentBoss->Disable();
}

float BossManager::DefeatShare() const {
    if (!CurrentBoss) return 0;
    if (CurrentBoss->isBossDefeated) return 1;
    return Clamp01(CurrentBoss->TotalDestroyPercentage() / _BossDefeatPercentage);
}

int BossManager::PercentDown() const {
    const bool fallen = CurrentBoss && CurrentBoss->isBossDefeated;
    return fallen ? 100 : std::min(99, FloorToInt(DefeatShare() * 100));
}

int BossManager::Stars() const {
    return int(std::ranges::count_if(_starsAt, [down = PercentDown()](int at) { return at <= down; }));
}

std::string BossManager::ResultLine(std::string_view between) const {
    // A boss that stands keeps its damage and meets the row again.
    const int down = PercentDown();
    return down == 100 ? "BOSS DEFEATED!" : fmt::format("BOSS {}% DOWN{}IT WILL BE BACK", down, between);
}

void BossManager::InitiateBossObject(Vec3 spawnPosition) {
    const int index = std::min(DataManager::Instance().BossIndex, _VoxelBossList.Count() - 1);
    CurrentBoss = _VoxelBossList[index]->Object().Copy(spawnPosition).Get<VoxelBoss>();
    if (CurrentBoss->defeatPercentage > 0) _BossDefeatPercentage = CurrentBoss->defeatPercentage;
    for (const auto& provider : CurrentBoss->VoxFileDataProvider) provider->Load(false);
    for (const auto& part : CurrentBoss->DynamicVoxelObjs()) part->targetFilter->Object().SetLocalPosition({});
    Schedule(1, &BossManager::DestroyRemovedVoxels);
}

void BossManager::DestroyRemovedVoxels() {
    for (const auto& part : CurrentBoss->DynamicVoxelObjs()) part->RemoveDestroyedVoxels();
}

void BossManager::SetBossPosition(Vec3 position) {
    if (!CurrentBoss) return;
    CurrentBoss->CancelScheduled();  // A new boss parks itself after a while, which a short level may be over by.
    CurrentBoss->Object().SetActive(true).SetPosition(position).SetAngles({0, 180, 0});
    CurrentBoss->isBossDefeated = false;
    const Ref<SceneObject> face = CurrentBoss->finalBossCamLookAtPoint;
    if (const Ref<VirtualCamera> camera = CameraManager::Instance().FinishBossCam) camera->lookAt = face;
    if (DebugSphere::instance) DebugSphere::instance->Object().SetPosition(face->Position());
}

void BossManager::OnBossDefeat() {
    CurrentBoss->isBossDefeated = true;
    DataManager::Instance().ResetVoxelObjects();
    Log::Info("boss defeated");
}

void BossManager::ResetBossProcess() {
    if (!CurrentBoss || !CurrentBoss->isBossDefeated) return;
    CurrentBoss->Object().SetActive(false).Destroy();
    DataManager& data = DataManager::Instance();
    data.ResetVoxelObjects();  // Nothing of the old boss's damage may be replayed on the new one.
    ++data.BossIndex;
    InitiateBossObject(VoxelBoss::OutOfSight);
}
