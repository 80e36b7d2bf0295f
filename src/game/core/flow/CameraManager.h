#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

/// Switches between the game's views by activating their cameras. Any of them may be missing from a scene.
class CameraManager : public PersistentSingleton<CameraManager> {
public:
    engine::Ref<engine::Camera> _mergeCamera;
    engine::Ref<engine::Camera> _idleCamera;  ///< Of the city.
    engine::Ref<engine::VirtualCamera> _finishCam;

    engine::Ref<engine::VirtualCamera> FinishBossCam;
    engine::Ref<engine::VirtualCamera> FinishBossZoomCam;
    engine::Ref<engine::VirtualCamera> FinishBossZoomOutCam;

    engine::Ref<engine::VirtualCamera> IdleHeroPlacementCam;
    engine::Ref<engine::VirtualCamera> IdleGameVirtucalCam;  ///< Of a city battle.
    engine::Ref<engine::VirtualCamera> TutorialBuildingCam;

    engine::Ref<engine::Camera> GetMergeCamera() const { return _mergeCamera; }
    /// Shows or leaves the menu's view. Either way the views of the finish go off.
    void SetMergeCamera(bool status);
    void SetIdleCam(bool status);
    void EnableFinishCamera();
    void SetCameraPosition(engine::Ref<engine::VirtualCamera> camera, engine::Vec3 followOffset);
};
