#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class ForceMode {
    Force,           ///< Acts for the next physics step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

/// The world axes along or about which a body may not move; join them with `|`.
enum class Constraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return Constraints(uint8_t(a) | uint8_t(b));
}

/// Lets physics move its object, with the solid colliders on and below it as its shape. Its fields may be changed at
/// any time. While dynamic it stays where it is when its parent moves; when its own position is set, by a tween or by
/// hand, it follows along the axes that changed and hits what lies on the way.
class RigidBody final : public Component {
public:
    bool isKinematic = false;  ///< Moved by the game alone; forces are ignored.
    bool useGravity = true;
    float mass = 1;  ///< Zero means very light.
    float drag = 0;  ///< Slowing, per second.
    float angularDrag = 0.05f;
    Constraints constraints = Constraints::None;
    bool interpolate = true;  ///< Shown between its last two steps, and so up to one step late.
    /// While kinematic its solid colliders meet nothing and cost nothing, as suits the bones of a ragdoll.
    bool ghostWhileKinematic = false;

    /// Both are cleared while it is kinematic, and when it is switched off.
    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second about the world's axes.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes it away from `origin`, less and less out to `radius` (0: everywhere alike). The push comes from
    /// `upwards` units below the origin, which lifts it.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    /// It has come to rest, and costs next to nothing until something stirs it.
    bool IsSleeping() const;
    void WakeUp();

    /// `mass`, kept above zero.
    float EffectiveMass() const { return mass > LeastMass ? mass : LeastMass; }

private:
    friend class physics::DynamicActor;
    friend class physics::PhysicsWorld;
    friend class physics::Simulation;

    static constexpr float LeastMass = 0.001f;

    void OnEnable() override;
    void OnDisable() override;
    void Halt() { velocity = angularVelocity = _angularImpulse = {}; }

    Transient<physics::DynamicActor*> _actor;  ///< While it is dynamic.
    Vec3 _angularImpulse;                      ///< Waits for the next step, which knows the body's inertia.
    RosterPlace _place;
};

}  // namespace engine
