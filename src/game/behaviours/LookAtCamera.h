#pragma once

#include "engine/render/camera/Camera.h"

/// Keeps its object's +z pointed at the main camera.
class LookAtCamera : public engine::Component {
    void OnFrame() override {
        if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) Object().LookAt(camera->Position());
    }
};
