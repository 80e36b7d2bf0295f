/*
 * Moves, pulses and hides the finger and shows the caption bubble for the tutorials that derive
 * from this class. Enabling a copy makes it the running one, and its frame check calls GiveUp once
 * the game is out of the loadout. One tween drives the finger's scale and another its position, so
 * a step can stop or replace either. A derived sequence calls these helpers step by step and
 * finishes with End.
 */
#include "game/tutorials/MenuTutorial.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/tweening/TweenExtension.h"

using namespace engine;

namespace {

constexpr float PulseSeconds = 0.3f, PulseScale = 1.2f;

}  // namespace

void MenuTutorial::OnEnable() {
    _running = this;
    // A length under 1e-5 counts as not read yet. The scale is thus taken once, and enabling again
    // in mid-pulse does not take a swollen finger for its rest scale.
    if (glm::dot(_fingerInitialScale, _fingerInitialScale) < 1e-10f) _fingerInitialScale = _finger->LocalScale();
}

void MenuTutorial::OnDisable() {
    // A copy enabled later has already put itself here, and disabling the older one must not clear
    // it.
    if (_running == this) _running = nullptr;
}

void MenuTutorial::OnFrame() {
    if (!GameManager::Instance().IsGameInLoadout()) GiveUp("the menu was left");
}

std::optional<MenuTutorial::Gesture> MenuTutorial::Asks() const {
    if (!_finger->IsActive() || !_canvas->IsEnabled()) return std::nullopt;
    // While dragging, the finger is somewhere along the way, so the stored ends are given instead
    // of its position.
    if (fingerMoveTween.IsActive()) return Gesture{Vec2(_dragFrom), Vec2(_dragTo)};
    const Vec2 tip(_finger->Position());
    return Gesture{tip, tip};
}

bool MenuTutorial::Speaks() const {
    return _caption && _canvas->IsEnabled() && _caption->Object().Parent()->IsActive();
}

void MenuTutorial::PlaceAndBounceFinger(Vec3 position) {
    fingerMoveTween.Kill();
    fingerScaleTween.Kill();
    _finger->SetLocalScale(_fingerInitialScale).SetPosition(position);
    PopInFinger();
    PulseFinger(PopInSeconds + 0.001f);  // once the pop has grown it to its rest scale
}

void MenuTutorial::PopInFinger() {
    TweenExtension::Bounce(*_finger, PopInSeconds, Ease::Linear);
}

void MenuTutorial::PulseFinger(float delay) {
    // Yoyo plays each run backwards in turn, so a full pulse takes 2 x 0.3 = 0.6 seconds.
    fingerScaleTween =
        tween::Scale(*_finger, PulseScale, PulseSeconds).Looped(Tween::Forever, Loop::Yoyo).Delayed(delay);
}

void MenuTutorial::DragFingerTo(Vec3 to, float seconds) {
    fingerMoveTween.Kill();
    _dragFrom = _finger->Position();
    _dragTo = to;
    fingerMoveTween = tween::Move(*_finger, to, seconds).Looped(Tween::Forever);
}

void MenuTutorial::AimDrag(Vec3 from, Vec3 to, float seconds) {
    constexpr float SamePoint = 1;  // pixels
    // Waits call this over and over; starting the drag anew each time would pin the finger to its
    // start. Both ends must lie within a pixel of the old ones for the drag to go on.
    if (fingerMoveTween.IsActive() && glm::distance(from, _dragFrom) < SamePoint &&
        glm::distance(to, _dragTo) < SamePoint)
        return;
    _finger->SetPosition(from);
    DragFingerTo(to, seconds);
}

void MenuTutorial::HideFinger() {
    fingerMoveTween.Kill();
    fingerScaleTween.Kill();
    tween::Kill(*_finger);  // The pop-in, if it is still under way.
    _finger->SetLocalScale(_fingerInitialScale).SetActive(false);
}

void MenuTutorial::Say(std::string_view words, Vec3 position) {
    if (!_caption) return;
    SceneObject& bubble = *_caption->Object().Parent();
    bubble.SetActive(!words.empty());
    if (words.empty()) return;
    _caption->text = std::string(words);
    bubble.SetPosition(position);
}

Vec3 MenuTutorial::Beside(Vec3 position, Vec2 offset) const {
    // At a scale factor of 2, an offset of (10, -10) moves the point by 20 and -20 pixels.
    return position + Vec3(offset * _canvas->ScaleFactor(), 0);
}

Vec3 MenuTutorial::OnBoard(Vec3 worldPosition) {
    return {Vec2(CameraManager::Instance().GetMergeCamera()->WorldToScreenPoint(worldPosition)), 0};
}

void MenuTutorial::SetInteractable(const List<Ref<Button>>& buttons, bool interactable) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->interactable = interactable;
    }
}

void MenuTutorial::End() {
    HideFinger();
    Say("");
    Object().Destroy();
}
