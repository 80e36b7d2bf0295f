/*
 * Changes the view by switching cameras on and off, both its own and those that CpiManager holds.
 */
#include "game/core/flow/CameraManager.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/marketing/CpiManager.h"

using namespace engine;

void CameraManager::SetMergeCamera(bool status) {
    const CpiManager& marketing = CpiManager::Instance();
    SetActive(_mergeCamera, status);
    SetActive(marketing.GameCamera, !status);
    for (const auto& finish :
         {marketing.FinishCamera, FinishBossCam, FinishBossZoomCam, FinishBossZoomOutCam, _finishCam}) {
        SetActive(finish, false);
    }
}

// Touches no other camera. GameManager calls it together with SetRunnerMenuActive, which switches
// the menu's parts the opposite way.
void CameraManager::SetIdleCam(bool status) {
    SetActive(_idleCamera, status);
}

void CameraManager::EnableFinishCamera() {
    const CpiManager& marketing = CpiManager::Instance();
    SetActive(_finishCam, true);
    SetActive(marketing.GameCamera, false);
    SetActive(marketing.FinishCamera, true);
}

void CameraManager::SetCameraPosition(Ref<VirtualCamera> camera, Vec3 followOffset) {
    // A missing camera is passed over.
    if (camera) camera->followOffset = followOffset;
}
