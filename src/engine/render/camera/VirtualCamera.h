#pragma once

#include "engine/render/camera/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// A camera's place and lens at one moment.
struct Shot {
    Vec3 position;
    Quat rotation;
    Lens lens;
};

/// A way of looking at the game, which a `CameraBrain` may take up. Of the enabled ones, that with the highest
/// priority is live, and among equals the one switched on last. It moves and turns its own object after the late
/// steps; without targets it simply stands where that object is put.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Lens lens;
    float blendSeconds = 1;  ///< How long the camera takes to come over to this one; 0 cuts.

    Ref<SceneObject> follow;
    Vec3 followOffset{0, 0, -10};
    Vec3 followAxes{1, 1, 1};      ///< How much of the target's x, y and z it takes over.
    bool turnsWithTarget = false;  ///< The offset is then along the target's axes instead of the world's.
    Vec3 damping;                  ///< Seconds to all but catch up, for each axis.

    Ref<SceneObject> lookAt;
    Vec3 lookOffset;
    float lookDamping = 0;

    float shakeAmplitude = 0;   ///< A lasting shake, in degrees.
    float shakeFrequency = 14;  ///< Swings a second.

    /// A jolt that dies away.
    void Shake(float degrees, float seconds);
    /// Drops the damping for one frame, for when the target has jumped.
    void Snap() { _settled = false; }
    bool IsLive() const;
    Shot CurrentShot() const;

private:
    friend class CameraBrain;
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);

    Vec3 _position;  ///< The damped one, kept apart so that a moving parent cannot drag it.
    bool _settled = false;
    float _joltDegrees = 0;
    float _joltFading = 0;  ///< Degrees a second.
    float _shakePhase = 0;
};

/// Makes the `Camera` on its object show what the live virtual camera sees, blending from one to the next.
class CameraBrain : public Component {
public:
    /// It heeds only virtual cameras on these layers.
    LayerMask layerMask = AllLayers;
    bool unscaledTime = false;

    Ref<VirtualCamera> Live() const { return _live; }
    bool IsBlending() const { return _live && _blend < 1; }
    /// Makes any blend that is running, or starts in this frame, a cut.
    void Cut() { _cutting = true; }

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;
    void Show(VirtualCamera* live);

    Ref<VirtualCamera> _live, _leaving;
    Shot _from, _shown;
    float _blend = 1;
    bool _cutting = true;
};

}  // namespace engine
