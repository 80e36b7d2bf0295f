/*
 * Keeps Bullet's world in step with the scene and brings the results back. Actors and links come
 * from stocks that reuse them, so the pointers that Bullet holds stay good while bodies, colliders
 * and joints come and go. A step refreshes the fixed actors, halts driven bodies at what they run
 * into, sends the dynamic actors, aims the joints, runs Bullet, reads the results back, halts
 * bodies that flew too far and reports contacts. Pairs refer to presences by index, so both spans
 * must belong together.
 */
#include "engine/physics/world/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/Time.h"

namespace engine::physics {
namespace {

constexpr int SolverIterations = 6;
constexpr float SecondsBeforeSleep = 0.5f;
/// A fixed collider stays this long after it was last needed, so that a bouncing body does not rebuild it.
constexpr int LingerSteps = 25;
/// The share of a body's inner radius that may never pass through a solid, however fast it flies.
constexpr float HardCore = 0.7f;
/// A stopped body is left this far in, where the next step finds the contact.
constexpr float Bite = 0.01f;

/// A body's colliders may be on several layers; each shape carries its own layer and those that it meets.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // Tests the layers of a against the mask of b, one way round only, so masks have to be
    // symmetric: 0b100 against 0b110 gives 0b100, and the two meet.
    return a->getUserIndex() & b->getUserIndex2();
}

btScalar Bouncier(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet's own rule multiplies the two, so that a ball of 0.8 would not bounce on a floor of
    // 0. The larger value keeps the 0.8.
    return std::max(a->getRestitution(), b->getRestitution());
}

/// A point of an object's own space, with its scale but without its rotation and position.
Vec3 Scaled(const SceneObject& object, Vec3 point) {
    // The matrix turns the point too, and the conjugate turns it back: at scale 2 and a quarter
    // turn about z, (1, 0, 0) becomes (0, 2, 0) and then (2, 0, 0).
    return glm::conjugate(object.Rotation()) * TransformVector(object.Matrix(), point);
}

/// One end of a joint, for the Bullet body that holds it.
btTransform EndFrame(const DynamicActor* actor, const SceneObject& object, const btTransform& local) {
    // Without an actor the end is held by _ground, which stays at the origin, so its frame is the
    // end's pose in the world.
    return actor ? actor->ToMassFrame(local) : ToBullet(object.Position(), object.Rotation()) * local;
}

}  // namespace

template <class T>
T& Simulation::Stock<T>::Take() {
    if (spare.empty()) {
        all.push_back(std::make_unique<T>());
        // Gives spare room for every item there is, so that handing one back never allocates.
        spare.reserve(all.capacity());
        return *all.back();
    }
    T& item = *spare.back();
    spare.pop_back();
    return item;
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isFixed = [](btBroadphaseProxy* proxy) {
        return static_cast<btCollisionObject*>(proxy->m_clientObject)->isKinematicObject();
    };
    // The second test drops pairs of kinematic objects, between which Bullet could resolve
    // nothing.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(isFixed(a) && isFixed(b));
}

/// Clearing the default ones, of several megabytes, would stall the frame in which something first falls.
btDefaultCollisionConstructionInfo Simulation::SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    // These are no limits: when a pool is full, Bullet takes further manifolds and algorithms from
    // the heap.
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

Simulation::Simulation(const Settings& settings) : _settings(settings) {
    // This and the callbacks below are globals of Bullet, shared by all worlds in the process.
    gDeactivationTime = SecondsBeforeSleep;
    gCalculateCombinedRestitutionCallback = Bouncier;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMeet;
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    // Bullet then refreshes the boxes of active objects only; whatever moves a sleeping one has to
    // see to its box.
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = SolverIterations;
    // Contacts that close more slowly than this do not bounce, which lets bodies come to rest.
    _world.getSolverInfo().m_restitutionVelocityThreshold = 1;
}

// Empties the world while it still exists. Each Dismiss shortens its list, which ends the loops,
// and the joints go with their bodies, since each link has at least one dynamic end.
Simulation::~Simulation() {
    while (!_dynamic.empty()) Dismiss(_dynamic.back()->Owner());
    while (!_fixed.empty()) Dismiss(*_fixed.back()->collider);
}

void Simulation::Reserve(size_t bodies, size_t colliders, size_t joints) {
    _dynamicStock.all.reserve(bodies);
    _dynamicStock.spare.reserve(bodies);
    _dynamic.reserve(bodies);
    while (_dynamicStock.all.size() < bodies) {
        _dynamicStock.spare.push_back(_dynamicStock.all.emplace_back(std::make_unique<DynamicActor>()).get());
    }
    for (const auto& actor : _dynamicStock.all) actor->ReserveParts(colliders);
    _linkStock.all.reserve(joints);
    _linkStock.spare.reserve(joints);
    while (_linkStock.all.size() < joints) {
        _linkStock.spare.push_back(_linkStock.all.emplace_back(std::make_unique<Link>()).get());
    }
}

void Simulation::Admit(RigidBody& body) {
    DynamicActor& actor = _dynamicStock.Take();
    actor.Start(body);
    body._actor = &actor;
    // Behind those of equal depth: a 1 put into 0, 1, 1, 2 lands before the 2. The search relies
    // on the list being sorted already.
    _dynamic.insert(std::ranges::upper_bound(_dynamic, actor.Depth(), {}, &DynamicActor::Depth), &actor);
}

void Simulation::Dismiss(RigidBody& body) {
    DynamicActor* actor = std::exchange(body._actor.value, nullptr);
    // Joints go first, as their constraints refer to this Bullet body. Removing a constraint also
    // takes its reference off the body, so index 0 is the next one each time.
    while (actor->Body().getNumConstraintRefs() > 0)
        Dismiss(*static_cast<Link*>(actor->Body().getConstraintRef(0)->getUserConstraintPtr())->joint);
    actor->Retire(_world);
    std::erase(_dynamic, actor);
    _dynamicStock.spare.push_back(actor);
}

void Simulation::Dismiss(Collider& collider) {
    FixedActor* actor = std::exchange(collider._live.actor, nullptr);
    actor->Retire(_world);
    std::erase(_fixed, actor);
    _fixedStock.spare.push_back(actor);
}

void Simulation::Dismiss(Joint& joint) {
    Link* link = std::exchange(joint._link.value, nullptr);
    _world.removeConstraint(&*link->constraint);
    // A sleeping body would otherwise stay hanging where the joint had held it.
    for (DynamicActor* end : {link->holder, link->limb})
        if (end) end->Wake();
    // The null marks the link as spare for AimLinks, which walks the whole stock.
    link->joint = nullptr;
    _linkStock.spare.push_back(link);
}

void Simulation::Update(Joint& joint, RigidBody* limb, RigidBody* holder) {
    const bool whole = limb && holder && limb != holder;
    DynamicActor* limbActor = whole ? limb->_actor.value : nullptr;
    DynamicActor* holderActor = whole ? holder->_actor.value : nullptr;
    // A constraint cannot change its bodies, so when an end gains or loses its actor the link is
    // given back and a new one is made below.
    if (joint._link && (joint._link->limb != limbActor || joint._link->holder != holderActor)) Dismiss(joint);
    if (joint._link || (!limbActor && !holderActor)) return;

    Link& link = _linkStock.Take();
    link.joint = &joint;
    link.holder = holderActor;
    link.limb = limbActor;
    // The holder is Bullet's body A and the limb its body B, as AimLinks expects. The identity
    // frames only fill in until it sets the real ones, before Bullet next steps.
    link.constraint.emplace(holderActor ? holderActor->Body() : _ground, limbActor ? limbActor->Body() : _ground,
                            btTransform::getIdentity(), btTransform::getIdentity());
    link.constraint->setUserConstraintPtr(&link);
    // True keeps the two bodies from colliding, and also records the constraint on both, which is
    // how Dismiss finds the joints of a body.
    _world.addConstraint(&*link.constraint, true);
    joint._link = &link;
}

void Simulation::Step(std::span<const Presence> presences, std::span<const Pair> near, Contacts& contacts) {
    ++_step;
    UpdateFixed(presences, near);
    StopDrivenBodies(presences, near, contacts);
    for (DynamicActor* actor : _dynamic) actor->Send(_world, _settings);
    AimLinks();

    // With 0 substeps Bullet advances once by exactly this time and does no interpolation of its
    // own; Show does the blending.
    _world.stepSimulation(Time::PhysicsStep, 0);

    for (DynamicActor* actor : _dynamic) actor->Receive();
    StopFastBodies(presences, near);
    CollectContacts(presences, contacts);
}

void Simulation::Show(float blend) {
    // Goes from parents to children, since a parent placed later would drag its child along.
    for (DynamicActor* actor : _dynamic)
        if (!actor->Owner().isKinematic) actor->Show(blend);
}

void Simulation::ShowDisturbed(float blend) {
    for (DynamicActor* actor : _dynamic)
        if (!actor->Owner().isKinematic && actor->IsDisturbed()) actor->Show(blend);
}

void Simulation::UpdateFixed(std::span<const Presence> presences, std::span<const Pair> near) {
    for (const Pair& pair : near) {
        const Presence& solid = presences[pair.second];
        if (solid.role != Role::Fixed) continue;
        FixedActor*& actor = solid.collider->_live.actor;
        if (!actor) {
            actor = _fixed.emplace_back(&_fixedStock.Take());
            actor->collider = solid.collider;
        }
        actor->neededAtStep = _step;
    }

    for (uint32_t i = 0; i < presences.size(); ++i) {
        FixedActor* actor = presences[i].role == Role::Fixed ? presences[i].collider->_live.actor : nullptr;
        // Needed last at step 100, an actor is still updated at step 125; at 126 it is passed
        // over, and the loop below dismisses it.
        if (!actor || actor->neededAtStep + LingerSteps < _step) continue;
        // The index goes along because CollectContacts looks contacts up in this step's span.
        actor->Update(presences[i], i, _settings, _world);
        actor->updatedAtStep = _step;
    }

    // Runs backwards because Dismiss erases from the list. A collider that is no longer among the
    // fixed presences goes at once, without lingering.
    for (size_t i = _fixed.size(); i-- > 0;)
        if (_fixed[i]->updatedAtStep != _step) Dismiss(*_fixed[i]->collider);
}

void Simulation::StopDrivenBodies(std::span<const Presence> presences, std::span<const Pair> near, Contacts& contacts) {
    _hits.clear();
    for (const Pair& pair : near) {
        const Presence &mover = presences[pair.first], &solid = presences[pair.second];
        if (mover.role != Role::Driven) continue;
        // The volume is where the motion ends, so the sweep starts from one motion back.
        if (const auto impact = Sweep(mover.volume.MovedBy(-mover.motion), mover.motion, solid.volume))
            _hits.push_back({pair, *impact});
    }
    KeepFirstHits(presences);

    for (const auto& [pair, impact] : _hits) {
        const Presence& mover = presences[pair.first];
        contacts.AddCollision(mover, presences[pair.second], impact);
        // For a motion of length 2 that hits at 0.4, this is 1 - 0.4 - 0.005 = 0.595. The mover
        // goes back 1.19 and stays at 0.81, which is 0.01 past the contact at 0.8.
        const float overshoot = std::max(0.0f, 1 - impact.fraction - Bite / Length(mover.motion));
        mover.actor->PullBack(-mover.motion * overshoot);
    }
}

void Simulation::StopFastBodies(std::span<const Presence> presences, std::span<const Pair> near) {
    _hits.clear();
    for (const Pair& pair : near) {
        const Presence& mover = presences[pair.first];
        // The sphere is smaller than the body, so that one which merely rests on a surface or
        // slides along it does not count as stopped.
        const Volume core = Volume::Sphere(mover.volume.center, mover.volume.InnerRadius() * HardCore);
        // With an inner radius of 1 the core has 0.7, and a body that travelled less than 0.35 is
        // left to Bullet's contacts.
        if (mover.role != Role::Free || Length(mover.actor->Travel()) < core.radius / 2) continue;
        if (const auto impact = Sweep(core, mover.actor->Travel(), presences[pair.second].volume))
            _hits.push_back({pair, *impact});
    }
    KeepFirstHits(presences);

    for (const auto& [pair, impact] : _hits) {
        DynamicActor& actor = *presences[pair.first].actor;
        actor.PullBack(-actor.Travel() * std::max(0.0f, 1 - impact.fraction - Bite / Length(actor.Travel())));
    }
}

void Simulation::KeepFirstHits(std::span<const Presence> presences) {
    const auto bodyOf = [&](const Hit& hit) { return presences[hit.pair.first].actor->Owner()._place.value; };
    // Groups the hits by body, the earliest first, so that unique leaves just that one: 0.7 and
    // 0.3 of one body become 0.3. No body is then pulled back twice.
    std::ranges::sort(_hits, {}, [&](const Hit& hit) { return std::pair(bodyOf(hit), hit.impact.fraction); });
    _hits.erase(std::ranges::unique(_hits, {}, bodyOf).begin(), _hits.end());
}

void Simulation::AimLinks() {
    // Each step, since a ragdoll may be shrinking, or hanging from something that the game moves.
    for (const auto& link : _linkStock.all) {
        if (!link->joint) continue;
        btGeneric6DofSpring2Constraint& constraint = *link->constraint;
        const bool awake = constraint.getRigidBodyA().isActive() || constraint.getRigidBodyB().isActive();
        // Two sleeping bodies can wait, but an end held by the world is looked at each step, since
        // the game may have moved it.
        if (link->holder && link->limb && !awake) continue;

        const Joint& joint = *link->joint;
        const SceneObject &limb = joint.Object(), &holder = joint._holder->Object();
        const btTransform pivot = ToBullet(Scaled(limb, joint.anchor), Quat{});
        const btTransform rest = ToBullet(Scaled(holder, joint._restPosition), joint._restRotation);
        // The limb's anchor as the holder sees it in the rest pose: a rest position of (0, 1, 0)
        // and an anchor of (0, 0.5, 0), unturned, give (0, 1.5, 0).
        const btTransform holderEnd = EndFrame(link->holder, holder, rest * pivot);
        const btTransform limbEnd = EndFrame(link->limb, limb, pivot);
        // Compared before the frames are overwritten below. A sleeping body would not follow the
        // end that moved.
        if (!link->holder && !(holderEnd == constraint.getFrameOffsetA())) link->limb->Wake();
        if (!link->limb && !(limbEnd == constraint.getFrameOffsetB())) link->holder->Wake();

        constraint.getFrameOffsetA() = holderEnd;
        constraint.getFrameOffsetB() = limbEnd;
        // Bullet measures these angles the other way round.
        constraint.setAngularLowerLimit(ToBullet(-joint.maxAngles * Radians(1)));
        // Negating swaps the ends of the range: -30 to 90 degrees becomes -90 to 30.
        constraint.setAngularUpperLimit(ToBullet(-joint.minAngles * Radians(1)));
    }
}

void Simulation::CollectContacts(std::span<const Presence> presences, Contacts& contacts) {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Bullet counts penetration as negative distance, so the least is the deepest.
            if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        // A manifold may have no points, as when only the boxes of its bodies overlap.
        if (!deepest) continue;
        contacts.AddCollision(presences[Actor::Of(*manifold.getBody0()).PresenceOf(deepest->m_index0)],
                              presences[Actor::Of(*manifold.getBody1()).PresenceOf(deepest->m_index1)],
                              {1, FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB)});
    }
}

}  // namespace engine::physics
