/*
 * Moves virtual cameras and blends a real camera's pose and lens between them. Each frame the
 * director tracks the enabled virtual cameras, then hands each brain the best one on its layers,
 * and the brain writes the resulting shot to its object and Camera. Cameras and brains enter the
 * director's lists when enabled and leave them when disabled. Shake is mixed in by CurrentShot,
 * not by Track, so it does not build up in the tracked pose.
 */
#include "engine/render/camera/VirtualCamera.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"

namespace engine {
namespace {

/// The share of the way that is made up in this frame, so that a hundredth is left after `dampingSeconds`.
float CatchUp(float dampingSeconds, float seconds) {
    // What remains shrinks by a power of time, so the frame rate does not matter: with a damping
    // of 1, half a second leaves 0.1 and the next half leaves 0.01.
    return dampingSeconds <= 0 ? 1 : 1 - std::pow(0.01f, seconds / dampingSeconds);
}

Shot Blend(const Shot& from, Shot to, float t) {
    // Only these four values are blended; the clip planes, the projection kind and designAspect
    // are the target's from the first frame.
    to.position = Lerp(from.position, to.position, t);
    to.rotation = Slerp(from.rotation, to.rotation, t);
    to.lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
    to.lens.orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t);
    return to;
}

/// Two waves that never fall into step, between -1 and 1.
float Wobble(float phase) {
    return 0.6f * std::sin(phase) + 0.4f * std::sin(phase * 1.73f + 1.1f);
}

}  // namespace

/// Moves the enabled virtual cameras, and has each brain show the one that is live for it.
class CameraDirector : public System {
public:
    CameraDirector() { Join(Stage::Cameras); }

    std::vector<VirtualCamera*> cameras;  ///< In the order they were switched on.
    std::vector<CameraBrain*> brains;

private:
    void Run(Stage) override {
        // Every camera moves before any brain looks, so a shot is built from this frame's poses.
        for (VirtualCamera* camera : cameras) camera->Track(Time::Delta());
        for (CameraBrain* brain : brains) brain->Show(Best(brain->layerMask));
    }

    VirtualCamera* Best(LayerMask layers) const {
        VirtualCamera* best = nullptr;
        for (VirtualCamera* camera : cameras) {
            // Since the list is in order of switching on, >= lets the later of two equals win.
            if (layers & MaskOf(camera->Layer()) && (!best || camera->priority >= best->priority)) best = camera;
        }
        return best;
    }
};

void VirtualCamera::OnEnable() {
    Snap();
    Use<CameraDirector>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    _joltDegrees = 0;
    std::erase(Use<CameraDirector>().cameras, this);
}

void VirtualCamera::Shake(float degrees, float seconds) {
    // A weaker jolt is ignored while a stronger one lasts. A jolt of 2 degrees over 0.5 seconds
    // fades by 4 degrees a second.
    if (seconds <= 0 || degrees < _joltDegrees) return;
    _joltDegrees = degrees;
    _joltFading = degrees / seconds;
}

bool VirtualCamera::IsLive() const {
    return std::ranges::any_of(Use<CameraDirector>().brains,
                               [&](const CameraBrain* brain) { return brain->Live().Pointer() == this; });
}

void VirtualCamera::Track(float seconds) {
    // Until it has settled, the share is 1 and the camera jumps straight to its goal.
    const auto share = [&](float dampingSeconds) { return _settled ? CatchUp(dampingSeconds, seconds) : 1; };
    if (follow) {
        const Vec3 offset = turnsWithTarget ? follow->Rotation() * followOffset : followOffset;
        const Vec3 goal = follow->Position() * followAxes + offset;
        _position += (goal - _position) * Vec3(share(damping.x), share(damping.y), share(damping.z));
        Object().SetPosition(_position);
    } else {
        _position = Position();
    }
    if (lookAt) {
        // The aim is taken from the position just damped above, so moving has to come before
        // turning.
        const Quat goal = LookRotation(lookAt->Position() + lookOffset - _position);
        Object().SetRotation(Slerp(Object().Rotation(), goal, share(lookDamping)));
    }
    _settled = true;
    _joltDegrees = MoveTowards(_joltDegrees, 0, _joltFading * seconds);
    // With no shake left the phase returns to 0 instead of growing on.
    _shakePhase = _joltDegrees + shakeAmplitude > 0 ? _shakePhase + 2 * Pi * shakeFrequency * seconds : 0;
}

Shot VirtualCamera::CurrentShot() const {
    // The unequal speeds and offsets keep the three angles from swinging together.
    const Vec3 wobble(Wobble(_shakePhase), Wobble(_shakePhase * 0.81f + 2), Wobble(_shakePhase * 0.67f + 4) / 2);
    return {Position(), Object().Rotation() * Euler(wobble * (shakeAmplitude + _joltDegrees)), lens};
}

void CameraBrain::OnEnable() {
    _live = nullptr;
    _cutting = true;
    Use<CameraDirector>().brains.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Use<CameraDirector>().brains, this);
}

void CameraBrain::Show(VirtualCamera* live) {
    if (live != _live.Pointer()) {
        // A view that is left at rest goes on moving under the blend, so a running camera never stops dead.
        _leaving = IsBlending() ? nullptr : _live;
        // IsBlending reads the old _live and _blend, so both are replaced only after _leaving is
        // chosen. If a blend was interrupted, the mixed shot last shown stays as the fixed start.
        _live = live;
        _from = _shown;
        _blend = 0;
    }
    // With nothing live the object keeps its last pose, and a pending cut waits for the next
    // camera.
    if (!live) return;

    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const bool cuts = std::exchange(_cutting, false) || live->blendSeconds <= 0;
    _blend = cuts ? 1 : std::min(1.0f, _blend + seconds / live->blendSeconds);
    if (_leaving && IsBlending()) {
        // The director no longer tracks a disabled camera, so it is moved here; an enabled one has
        // already had its step this frame.
        if (!_leaving->IsActiveAndEnabled()) _leaving->Track(Time::Delta());
        _from = _leaving->CurrentShot();
    }
    _shown = IsBlending() ? Blend(_from, live->CurrentShot(), SmoothStep(_blend)) : live->CurrentShot();
    Object().SetPosition(_shown.position).SetRotation(_shown.rotation);
    if (const Ref<Camera> camera = Get<Camera>()) camera->lens = _shown.lens;
}

}  // namespace engine
