#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Joint.h"
#include "engine/physics/world/Contacts.h"
#include "engine/physics/world/DynamicActor.h"

namespace engine::physics {

/// A joint in Bullet's world. A body that is not dynamic has no actor there; the world itself holds that end.
struct Link {
    Joint* joint = nullptr;
    DynamicActor* holder = nullptr;
    DynamicActor* limb = nullptr;
    std::optional<btGeneric6DofSpring2Constraint> constraint;
};

/// Bullet's world. It holds only the dynamic bodies, their joints, and the fixed colliders that they are near.
class Simulation {
public:
    explicit Simulation(const Settings& settings);
    ~Simulation();

    bool IsIdle() const { return _dynamic.empty() && _fixed.empty(); }

    /// Makes actors, each with room for one collider, until there are that many.
    /// Room for that many bodies in all, of that many colliders each, and that many joints.
    void Reserve(size_t bodies, size_t colliders, size_t joints);
    /// Gives a dynamic body its actor, or takes it from one that is so no longer.
    void Admit(RigidBody& body);
    void Dismiss(RigidBody& body);
    void Dismiss(Collider& collider);
    void Dismiss(Joint& joint);
    /// `limb` and `holder` are the joint's enabled bodies, or null.
    void Update(Joint& joint, RigidBody* limb, RigidBody* holder);

    /// `near` pairs a collider of a dynamic body with a solid one that it may hit.
    void Step(std::span<const Presence> presences, std::span<const Pair> near, Contacts& contacts);
    /// Places the objects of the dynamic bodies at `blend` of the way through the last step.
    void Show(float blend);
    /// Puts back those that a moving or shrinking parent has dragged off since.
    void ShowDisturbed(float blend);

private:
    /// Owns things whose addresses Bullet holds, and hands them out again once they are given back.
    template <class T>
    struct Stock {
        std::vector<std::unique_ptr<T>> all;
        std::vector<T*> spare;

        T& Take();
    };

    /// Goes by the layers, and never pairs two things that cannot move each other.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Where on its way a body's collider first ran into another.
    struct Hit {
        Pair pair;
        Impact impact;
    };

    static btDefaultCollisionConstructionInfo SmallPools();

    void UpdateFixed(std::span<const Presence> presences, std::span<const Pair> near);
    void StopDrivenBodies(std::span<const Presence> presences, std::span<const Pair> near, Contacts& contacts);
    void StopFastBodies(std::span<const Presence> presences, std::span<const Pair> near);
    void KeepFirstHits(std::span<const Presence> presences);
    void AimLinks();
    void CollectContacts(std::span<const Presence> presences, Contacts& contacts);

    const Settings& _settings;
    int64_t _step = 0;

    Stock<DynamicActor> _dynamicStock;
    Stock<FixedActor> _fixedStock;
    Stock<Link> _linkStock;
    std::vector<DynamicActor*> _dynamic;  ///< Parents before children.
    std::vector<FixedActor*> _fixed;
    std::vector<Hit> _hits;

    btRigidBody _ground{0, nullptr, nullptr};  ///< Holds the ends of joints that no dynamic body does.
    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadPhase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadPhase, &_solver, &_configuration};
};

}  // namespace engine::physics
