#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

/// The marker that slides over the boss while the player aims.
class DebugSphere : public engine::Component {
public:
    static inline engine::Ref<DebugSphere> instance;

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::Image> _targetUIImage;
    engine::Ref<engine::SceneObject> _crosshairHolder;
    engine::Ref<engine::SceneObject> _blackCircle;

    engine::Ref<engine::SpriteRenderer> Sprite() const { return _sprite; }
    engine::Ref<engine::Image> TargetUIImage() const { return _targetUIImage; }
    engine::Ref<engine::SceneObject> CrosshairHolder() const { return _crosshairHolder; }
    engine::Ref<engine::SceneObject> BlackCircle() const { return _blackCircle; }

    /// Shows or hides the view through the sights: the crosshair, its dark surround and the zoom camera.
    void ShowSights(bool shown);

private:
    void OnCreate() override { instance = this; }
};
