/*
 * Turns pushes into changes of a body's velocity fields, reads its sleep state from its actor, and
 * joins or leaves the physics world as it is switched on or off. Linear pushes, explosions
 * included, count at once, while torques that heed mass wait in `_angularImpulse`.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/world/DynamicActor.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

float SecondsOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::PhysicsStep : 1;
}

bool HeedsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // With a step of 0.02 s, a force of 100 on a mass of 2 adds 100 * 0.02 / 2 = 1; as an impulse
    // it adds 50.
    if (!isKinematic) velocity += force * SecondsOf(mode) / (HeedsMass(mode) ? EffectiveMass() : 1);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!isKinematic) (HeedsMass(mode) ? _angularImpulse : angularVelocity) += torque * SecondsOf(mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards, ForceMode mode) {
    const Ref<Collider> shape = GetInChildren<Collider>();
    const Bounds bounds = shape ? shape->WorldBounds() : Bounds::Around(Position(), {});
    // Fades evenly with the distance to the nearest point of the bounds: 4 units away with a
    // radius of 10 leaves 0.6.
    const float share = 1 - InverseLerp(0, std::max(radius, 0.0f), Distance(bounds.NearestPoint(origin), origin));
    const Vec3 away = Normalized(bounds.Center() - origin + axis::Up * upwards);
    AddForce((away == Vec3(0) ? axis::Up : away) * force * share, mode);
}

bool RigidBody::IsSleeping() const {
    return _actor && _actor->IsSleeping();
}

void RigidBody::WakeUp() {
    if (IsSleeping()) _actor->Wake();
}

void RigidBody::OnEnable() {
    Use<physics::PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Use<physics::PhysicsWorld>().Remove(*this);
    Halt();
}

}  // namespace engine
