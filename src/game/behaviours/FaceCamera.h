#pragma once

#include "engine/render/camera/Camera.h"

/// Turns its object as the main camera is turned, late in the frame, so that something flat in the world (a bar, a
/// label) lies square to the screen whatever its parent does: a hand that swings to aim would otherwise show its bar
/// edge on.
class FaceCamera : public engine::Component {
    void OnLateFrame() override {
        if (const engine::Ref<engine::Camera> camera = engine::Camera::Main())
            Object().SetRotation(camera->Object().Rotation());
    }
};
