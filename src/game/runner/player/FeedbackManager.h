#pragma once

#include <string_view>

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"

namespace engine {
class Camera;
class Canvas;
class Text;
}  // namespace engine

/// A pooled line of text that floats up the screen and fades.
class FeedbackMessage : public engine::Component {
public:
    engine::Ref<engine::Text> tmp;
    float flyTime = 1;
    float fadeTime = 0.5f;
    float fadeTimeDelay = 0.5f;

    void Set(std::string_view text, engine::Color color);
    void Set(std::string_view text, engine::Color color, float fontSize);
    void Push();

private:
    void OnEnable() override;
};

/// Tells the player which stat the row has just lost.
class FeedbackManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> feedbackTemplate;  ///< Carries a FeedbackMessage and a lifetime.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> parentCanvas;

    engine::Ref<engine::Camera> Camera();
    void PushDebuff(GateEnumType kind);
    /// `screenPosOffset` is in pixels.
    void PushFeedback(std::string_view content, int fontSize, engine::Color color, engine::Vec3 worldPos,
                      engine::Vec3 screenPosOffset);

private:
    void OnEnable() override;
    void OnDisable() override;
};
