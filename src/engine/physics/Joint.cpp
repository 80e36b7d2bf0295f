/*
 * Registers joints with the physics world and finds the body each hangs from.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace engine {

void Joint::OnEnable() {
    Use<physics::PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    Use<physics::PhysicsWorld>().Remove(*this);
}

RigidBody* Joint::Connect() {
    // An unchanged holder returns early, which keeps the rest pose from being overwritten by the
    // current one.
    if (_holder && (!connected || connected == _holder)) return _holder.Pointer();

    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent, since this object's own body is the one being hung.
    _holder = connected || !parent ? connected : parent->GetInParent<RigidBody>();
    if (!_holder) return nullptr;
    _restPosition = _holder->Object().ToLocal(Position());
    _restRotation = glm::inverse(_holder->Object().Rotation()) * Object().Rotation();
    return _holder.Pointer();
}

}  // namespace engine
