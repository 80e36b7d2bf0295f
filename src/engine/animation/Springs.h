#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A damped spring that pulls a value back to its rest, and swings when kicked. Stiffness is per second squared and
/// damping per second; with the two in the ratio of `Critical` it settles without swinging.
struct Spring {
    float stiffness = 180;
    float damping = 12;

    /// Moves `offset` and `velocity` on by `seconds`, stepping finely enough to stay stable at any frame time.
    void Step(Vec3& offset, Vec3& velocity, float seconds) const;
    /// The damping that settles fastest without overshooting.
    static float Critical(float stiffness) { return 2 * std::sqrt(stiffness); }
};

/// Springs on an object's local position, rotation (in degrees about each axis) and scale: kick one with a velocity,
/// and the object swings about the placement it had when the spring was enabled, then comes to rest there again.
class TransformSpring : public Component {
public:
    Spring position, rotation, scale;

    void AddPositionVelocity(Vec3 velocity) { _velocity.position += velocity; }
    void AddRotationVelocity(Vec3 degreesPerSecond) { _velocity.rotation += degreesPerSecond; }
    void AddScaleVelocity(Vec3 velocity) { _velocity.scale += velocity; }
    /// Back at rest, with nothing left of any kick.
    void Settle();
    bool IsSettled() const;

private:
    struct Channels {
        Vec3 position{}, rotation{}, scale{};
    };

    void OnEnable() override;
    void OnDisable() override { Settle(); }
    void OnLateFrame() override;
    void Apply();

    Vec3 _restPosition{}, _restScale{1};
    Quat _restRotation{};
    Channels _offset, _velocity;
};

}  // namespace engine
