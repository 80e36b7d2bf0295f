#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

/// Keeps an interface element over one part of the marketing boss as it moves on the screen.
class FollowObjectUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> targetObject;  ///< Kept for the scenes; nothing reads it.
    engine::Ref<engine::UiRect> uiElement;
    int index = 0;  ///< The part.
    engine::Vec3 offset;
    engine::Ref<engine::Camera> mainCamera;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
