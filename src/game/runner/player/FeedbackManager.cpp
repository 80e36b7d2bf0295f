/*
 * Shows short pooled messages that rise and fade over a point in the world. A debuff event reaches
 * PushDebuff, which chooses text, colour and offset; PushFeedback then finds the screen point,
 * places a message there, fills it and sets it going.
 */
#include "game/runner/player/FeedbackManager.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void FeedbackMessage::Set(std::string_view text, Color color) {
    tmp->text = text;
    tmp->color = color;
}

void FeedbackMessage::Set(std::string_view text, Color color, float fontSize) {
    Set(text, color);
    tmp->fontSize = fontSize;
}

void FeedbackMessage::Push() {
    constexpr float RisePixels = 100;
    // The rise is relative, so the message must already be in its place when Push is called.
    tween::MoveY(Object(), RisePixels, flyTime).Relative();
    tween::Fade(*tmp, 0, fadeTime).Delayed(fadeTimeDelay);
}

void FeedbackMessage::OnEnable() {
    // A finished fade leaves the text invisible, so a reused message has to be made opaque again.
    tmp->color.a = 1;
}

Ref<engine::Camera> FeedbackManager::Camera() {
    // Each theme has a camera of its own, so the one that was kept may have been switched off since.
    if (!_camera || !_camera->IsActiveAndEnabled()) _camera = engine::Camera::Main();
    return _camera;
}

void FeedbackManager::PushDebuff(GateEnumType kind) {
    constexpr int FontSize = 80;
    constexpr Color Red{1, 0, 0};
    // The offset is added on the screen, not in the world, so distance from the camera does not
    // change it. Its random height helps to keep messages in quick succession apart.
    PushFeedback(fmt::format("- {}", NameOf(kind)), FontSize, Red, GameManager::Instance().Player->Position(),
                 axis::Up * Random::Range(50.0f, 100.0f));
}

void FeedbackManager::PushFeedback(std::string_view content, int fontSize, Color color, Vec3 worldPos,
                                   Vec3 screenPosOffset) {
    const Vec3 screenPoint = Camera()->WorldToScreenPoint(worldPos);
    SceneObject& object = LevelManager::Instance().GetOrAddPool(*feedbackTemplate).Get();
    // The parent comes first, so that the scale of 1 is relative to the canvas.
    object.SetParent(parentCanvas->Object()).SetLocalScale(1).SetPosition(screenPoint + screenPosOffset);

    FeedbackMessage& message = *object.Get<FeedbackMessage>();
    message.Set(content, color, float(fontSize));
    message.Push();
}

void FeedbackManager::OnEnable() {
    EventManager::OnGetDebuff.Join(this, &FeedbackManager::PushDebuff);
}

void FeedbackManager::OnDisable() {
    EventManager::OnGetDebuff.Leave(this);
}
