#include "game/runner/boss/BossManager.h"

#include "engine/render/VirtualCamera.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/VoxelBoss.h"

using namespace engine;

void BossManager::InitiateBossObject(Vec3 spawnPosition) {
    const int index = std::min(DataManager::Instance().BossIndex, _VoxelBossList.Count() - 1);
    CurrentBoss = _VoxelBossList[index]->Object().Copy(spawnPosition).Get<VoxelBoss>();
}

void BossManager::SetBossPosition(Vec3 position) {
    CurrentBoss->Object().SetActive(true).SetPosition(position).SetAngles({0, 180, 0});
    CurrentBoss->isBossDefeated = false;
    const Ref<SceneObject> face = CurrentBoss->finalBossCamLookAtPoint;
    if (const Ref<VirtualCamera> camera = CameraManager::Instance().FinishBossCam) camera->lookAt = face;
    if (DebugSphere::instance) DebugSphere::instance->Object().SetPosition(face->Position());
}

void BossManager::ResetBossProcess() {
    if (!CurrentBoss->isBossDefeated) return;
    CurrentBoss->Object().Destroy();
    ++DataManager::Instance().BossIndex;
    InitiateBossObject(VoxelBoss::OutOfSight);
}

void BossManager::OnFirstFrame() {
    InitiateBossObject(VoxelBoss::OutOfSight);
}
