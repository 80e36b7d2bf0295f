#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Draws the aim marker towards the point of the boss that is under the finger.
class PointDetector : public engine::Component {
public:
    static inline engine::Ref<PointDetector> Instance;
    static inline engine::Event<engine::Vec3> OnClick;      ///< With the marker's new position.
    static inline engine::Event<engine::Vec3> OnClickWall;  ///< With the normal of the surface under the finger.
    static inline engine::Event<engine::Vec3> OnBulletDie;  ///< For marketing scenes.

    engine::LayerMask RaycastLayerMask = 0;
    engine::Ref<engine::SceneObject> _debugSphere;
    engine::Ref<engine::Camera> _camera;      ///< For marketing scenes.
    engine::Ref<engine::Canvas> moneyCanvas;  ///< For marketing scenes.

    engine::Ref<engine::Camera> Camera() const { return _camera; }

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
};
