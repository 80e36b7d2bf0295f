#pragma once

#include "engine/core/Roster.h"
#include "engine/physics/geometry/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

namespace physics {
class DynamicActor;
class FixedActor;
class PhysicsWorld;
class Simulation;
}  // namespace physics

/// Gives its object a shape that meets others, on the object's layer. Its fields may be changed at any time; lengths
/// are in the object's own space and follow its scale.
class Collider : public Component {
public:
    bool isTrigger = false;  ///< Reports what enters it, and stops nothing.
    Vec3 center;
    float friction = 0.6f;
    float bounciness = 0;  ///< From 0 to 1. Of two colliders the bouncier counts.

    /// Follows a move at once, and is valid whether or not the collider is on.
    Bounds WorldBounds() const;
    Vec3 NearestPointOfBounds(Vec3 point) const { return WorldBounds().NearestPoint(point); }
    /// `point` itself when it lies inside, or when the collider is off.
    Vec3 NearestPoint(Vec3 point) const;
    /// The nearest enabled body on or above its object.
    Ref<RigidBody> Body() const;

    /// None for a mesh collider without triangles.
    std::optional<physics::Volume> WorldVolume() const;
    /// Tells one spell of being switched on from every other collider's and its own next; 0 while it is off.
    uint64_t Serial() const { return _live.serial; }

protected:
    /// Gives `volume`, which is already placed, its shape at the object's world `scale`. False when there is none.
    virtual bool Fit(physics::Volume& volume, Vec3 scale) const = 0;

private:
    friend class physics::PhysicsWorld;
    friend class physics::Simulation;

    /// What the physics step remembers from one time to the next.
    struct Live {
        uint64_t serial = 0;
        int64_t seenAtStep = -1;
        Vec3 seenAt;
        Vec3 seenVelocity;
        Vec3 firstMotion;                      ///< How far tweens carried it before its first step.
        physics::FixedActor* actor = nullptr;  ///< Only for fixed ground that a dynamic body has come near.
    };

    void OnEnable() final;
    void OnDisable() final;

    RosterPlace _place;
    Transient<Live> _live;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    /// Takes the centre and size of a box in the object's own space, such as a mesh's bounds.
    void FitTo(const Bounds& bounds) {
        center = bounds.Center();
        size = bounds.Size();
    }

private:
    bool Fit(physics::Volume& volume, Vec3 scale) const override;
};

/// A ball; under an uneven scale it follows the largest.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    bool Fit(physics::Volume& volume, Vec3 scale) const override;
};

/// A cylinder with round ends.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Vec3 direction = axis::Up;

private:
    bool Fit(physics::Volume& volume, Vec3 scale) const override;
};

/// Two solid colliders in touch, as one of them feels it. Leaving carries no point, normal or velocity.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Out of `other`, towards the receiver.
    Vec3 relativeVelocity;  ///< Of `other` as the receiver saw it just before they met, in units a second.
};

}  // namespace engine
