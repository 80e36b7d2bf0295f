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
    float SleepTime = 1;    ///< Seconds of stillness, all told, after which the sprite fades.
    float FadeTime = 0.2f;  ///< Seconds.
    bool Sleep = false;

    engine::Ref<engine::SpriteRenderer> Sprite() const { return _sprite; }
    engine::Ref<engine::Image> TargetUIImage() const { return _targetUIImage; }
    engine::Ref<engine::SceneObject> CrosshairHolder() const { return _crosshairHolder; }
    engine::Ref<engine::SceneObject> BlackCircle() const { return _blackCircle; }

    /// Shows or hides the view through the sights: the crosshair, its dark surround and the zoom camera.
    void ShowSights(bool shown);
    /// Lays the sprite flat on a surface with this normal.
    void RotateSprite(engine::Vec3 direction);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    engine::Sequence WatchMovement();
    void SetSleep(bool sleep);

    engine::SequenceHandle _watch;
    engine::Vec3 _lastPos, _currentPos;
    float _diff = 0;   ///< The square of how far it moved in the last frame.
    float _timer = 0;  ///< Seconds of stillness since it last fell asleep.
};
