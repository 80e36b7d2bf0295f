#include "game/runner/boss/DebugSphere.h"

#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "game/core/flow/CameraManager.h"

using namespace engine;

void DebugSphere::ShowSights(bool shown) {
    SetActive(_targetUIImage, shown);
    SetActive(CameraManager::Instance().FinishBossZoomCam, shown);
    SetActive(_crosshairHolder, shown);
    SetActive(_blackCircle, shown);
}
