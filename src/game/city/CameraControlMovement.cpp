#include "game/city/CameraControlMovement.h"

#include "game/core/flow/CameraManager.h"

engine::Ref<engine::VirtualCamera> CameraControlMovement::idleVirtualCamera() const {
    return CameraManager::Instance().IdleGameVirtucalCam;
}

engine::Ref<engine::VirtualCamera> CameraControlMovement::heroPlacementVirtualCamera() const {
    return CameraManager::Instance().IdleHeroPlacementCam;
}
