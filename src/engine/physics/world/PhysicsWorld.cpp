/*
 * Drives physics from the frame's stages and decides which colliders are worth comparing. A step
 * first brings the bodies up to date, since a collider's role depends on its body, then sorts
 * colliders by role and layer, places those that matter in box sets, and walks the sets for
 * overlapping pairs. Pairs with a trigger go straight to the contacts; pairs of solids go to the
 * simulation, which gets the contacts as well. The contacts report last, once both sources have
 * been heard. Between steps, the other stages show the bodies and measure what tweens do to newly
 * added colliders.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include <bit>

#include "engine/core/Time.h"
#include "engine/physics/world/Simulation.h"
#include "engine/tween/Tween.h"

namespace engine::physics {
namespace {

/// The roles that have to be paired here. Bullet finds the pairs among dynamic bodies by itself.
constexpr std::pair<Role, Role> Meetings[] = {
    {Role::Trigger, Role::Trigger}, {Role::Trigger, Role::Fixed}, {Role::Trigger, Role::Free},
    {Role::Trigger, Role::Driven},  {Role::Free, Role::Fixed},    {Role::Driven, Role::Fixed},
    {Role::Driven, Role::Free},
};

/// Room for a body that a joint or a neighbour shoves during the step.
constexpr float BodyReach = 0.5f;

/// Units a second. Below the first, any move is motion; above the second, any is a teleport.
constexpr float PlainSpeed = 60, ImpossibleSpeed = 1000;

// A tween on an ancestor moves this object too, so the whole chain is asked.
bool IsTweened(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        if (tween::IsTweening(*object)) return true;
    return false;
}

/// Between the two speeds, a move is motion if it carries on from the last one or is a tween's doing.
bool IsTeleport(SceneObject& object, Vec3 velocity, Vec3 lastVelocity) {
    const float speed = Length(velocity);
    if (speed <= PlainSpeed) return false;
    // True when the last velocity, measured along the new one, exceeds a quarter of the new speed.
    // At 200 units a second, a last velocity of 60 the same way carries on (12000 > 10000), while
    // 40 does not (8000).
    const bool carriesOn = glm::dot(lastVelocity, velocity) > 0.25f * speed * speed;
    return speed > ImpossibleSpeed || !(carriesOn || IsTweened(object));
}

template <class Visit>
void ForLayers(LayerMask mask, Visit visit) {
    // Clearing the lowest set bit each time visits the layers in rising order: 0b1010 gives 1,
    // then 3.
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

// The box covers the way from the last position to this one. For a collider with an actor it also
// covers where the owner's velocity would carry it in one step, plus a margin.
Bounds BoundsForPairing(const Presence& presence) {
    Bounds bounds = presence.volume.SweptBounds(-presence.motion);
    if (!presence.actor) return bounds;
    bounds.Include(presence.volume.SweptBounds(presence.actor->Owner().velocity * Time::PhysicsStep));
    return {bounds.min - BodyReach, bounds.max + BodyReach};
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // The last two are the moments just before and just after the tweens.
    for (Stage stage : {Stage::Physics, Stage::Interpolation, Stage::Sequences, Stage::Animators}) Join(stage);
}

// Defined here because destroying the unique_ptr needs the complete Simulation type.
PhysicsWorld::~PhysicsWorld() = default;

// Each stay gets a fresh serial from a rising counter. A reference noted with an earlier serial
// therefore no longer matches, even if the same collider is removed and added again.
void PhysicsWorld::Add(Collider& collider) {
    _colliders.Add(collider);
    collider._live = Collider::Live{.serial = ++_lastSerial};
    _newcomers.push_back({collider, _lastSerial});
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._live.actor) _simulation->Dismiss(collider);
    // Serials start at 1, so 0 matches no noted one.
    collider._live.serial = 0;
    _colliders.Remove(collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    const uint32_t index = body.Object().Id().index;
    // Growing to about twice the index keeps repeated additions from resizing each time: index 5
    // gives 11 places.
    if (index >= _bodyOfObject.size()) _bodyOfObject.resize(2 * index + 1);
    // Thrown before anything is entered, so the first body stays registered as it was.
    if (_bodyOfObject[index]) throw Fault("An object can have only one rigid body");
    _bodyOfObject[index] = &body;
    _bodies.Add(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    if (body._actor) _simulation->Dismiss(body);
    // A body that was refused as the second on its object must not erase the entry of the first.
    if (BodyAt(body.Object()) == &body) _bodyOfObject[body.Object().Id().index] = nullptr;
    _bodies.Remove(body);
}

void PhysicsWorld::Remove(Joint& joint) {
    if (joint._link) _simulation->Dismiss(joint);
    _joints.Remove(joint);
}

// Makes the simulation and its room ahead of the first dynamic body. Negative counts are raised to
// 0, and colliders to at least 1.
void PhysicsWorld::PrepareBodies(int count, int colliders, int joints) {
    if (!_simulation) _simulation = std::make_unique<Simulation>(settings);
    _simulation->Reserve(size_t(std::max(count, 0)), size_t(std::max(colliders, 1)), size_t(std::max(joints, 0)));
}

RigidBody* PhysicsWorld::BodyAt(const SceneObject& object) const {
    return object.Id().index < _bodyOfObject.size() ? _bodyOfObject[object.Id().index] : nullptr;
}

// The nearest body wins, beginning with the object itself; null if there is none up to the root.
RigidBody* PhysicsWorld::BodyAtOrAbove(const SceneObject* object) const {
    for (; object; object = object->Parent().Pointer())
        if (RigidBody* body = BodyAt(*object)) return body;
    return nullptr;
}

bool PhysicsWorld::IsGhost(const Collider& collider) const {
    const RigidBody* body = collider.isTrigger ? nullptr : BodyAtOrAbove(&collider.Object());
    return body && body->isKinematic && body->ghostWhileKinematic;
}

void PhysicsWorld::Run(Stage stage) {
    if (stage == Stage::Physics) {
        Step();
    } else if (stage == Stage::Interpolation) {
        if (_simulation) _simulation->Show(Time::PhysicsBlend());
        // Gathers the time of the frames since the last step, by which TrackMotion turns a
        // distance into a velocity.
        _secondsOfMotion += Time::Delta();
    } else if (stage == Stage::Sequences) {
        WatchNewcomers(false);
    } else {
        WatchNewcomers(true);
        if (_simulation) _simulation->ShowDisturbed(Time::PhysicsBlend());
    }
}

/// Something just switched on is usually placed next, which is no motion; but what tweens do to it is.
void PhysicsWorld::WatchNewcomers(bool tweensHaveRun) {
    // Drops colliders that are gone, and entries from an earlier stay, whose serial no longer
    // matches.
    std::erase_if(_newcomers, [](const Newcomer& newcomer) {
        return !newcomer.collider || newcomer.collider->Serial() != newcomer.serial;
    });
    // The first call of a frame notes the position and the second adds the difference. If a
    // collider is placed from 0 to 10 before the tweens and a tween takes it to 10.5, only 0.5
    // counts. Several frames before a step add up.
    for (auto& [collider, serial, beforeTweens] : _newcomers) {
        if (IsGhost(*collider)) continue;
        if (!tweensHaveRun)
            beforeTweens = collider->Position();
        else if (beforeTweens)
            collider->_live.firstMotion += collider->Position() - *std::exchange(beforeTweens, {});
    }
}

void PhysicsWorld::Step() {
    // Raised first, so that TrackMotion can recognise a collider seen in the step just before by
    // `_step - 1`.
    ++_step;
    UpdateBodies();
    PlaceCandidates(GatherCandidates());
    FindPairs();
    if (_simulation && !_simulation->IsIdle()) {
        UpdateJoints();
        _simulation->Step(_presences, _near, _contacts);
    }
    _newcomers.clear();
    _secondsOfMotion = 0;
    _contacts.Report();
}

void PhysicsWorld::UpdateBodies() {
    for (RigidBody* body : _bodies) {
        if (body->isKinematic) {
            // A body that turned kinematic leaves the simulation here, before its colliders are
            // given their roles.
            if (body->_actor) _simulation->Dismiss(*body);
            body->Halt();
            continue;
        }
        if (!_simulation) _simulation = std::make_unique<Simulation>(settings);
        if (!body->_actor) _simulation->Admit(*body);
        body->_actor->BeginStep();
    }
}

void PhysicsWorld::UpdateJoints() {
    for (Joint* joint : _joints) {
        RigidBody* holder = joint->Connect();
        _simulation->Update(*joint, BodyAt(joint->Object()), holder && holder->_place != 0u ? holder : nullptr);
    }
}

// Gives each collider its role and returns the layers present in each role. No world volume is
// worked out yet, as PlaceCandidates may find that many have nothing to meet.
PhysicsWorld::RoleLayers PhysicsWorld::GatherCandidates() {
    RoleLayers present{};
    _candidates.clear();
    for (Collider* collider : _colliders) {
        Candidate candidate{collider, nullptr, Role::Trigger, collider->Layer()};
        if (!collider->isTrigger) {
            const RigidBody* body = BodyAtOrAbove(&collider->Object());
            // The test of IsGhost, repeated with the body already at hand to spare a second walk
            // up the parents.
            if (body && body->isKinematic && body->ghostWhileKinematic) continue;
            candidate.actor = body ? body->_actor.value : nullptr;
            candidate.role = !candidate.actor ? Role::Fixed : candidate.actor->IsDriven() ? Role::Driven : Role::Free;
        }
        present[int(candidate.role)] |= MaskOf(candidate.layer);
        _candidates.push_back(candidate);
    }
    return present;
}

void PhysicsWorld::PlaceCandidates(const RoleLayers& present) {
    RoleLayers partners{};
    // Collects for each role the layers on which a possible partner exists. With a trigger on
    // layer 3 and a fixed collider on layer 2, the fixed one gets layer 3 and the trigger gets 2
    // and 3. With fixed colliders alone, no role gets a layer, and none of them is placed.
    for (const auto& [a, b] : Meetings) {
        partners[int(a)] |= present[int(b)];
        partners[int(b)] |= present[int(a)];
    }
    for (int role = 0; role < RoleCount; ++role)
        ForLayers(std::exchange(_boxedLayers[role], 0), [&](int layer) { _boxes[role][layer].Clear(); });
    _presences.clear();

    for (const auto& [collider, actor, role, layer] : _candidates) {
        const bool hasPartner = settings.meets[layer] & partners[int(role)];
        // A collider on a dynamic body is kept even without a partner here: it is part of the
        // body's shape, and Bullet pairs dynamic bodies itself.
        if (!hasPartner && !actor) continue;
        const std::optional<Volume> volume = collider->WorldVolume();
        if (!volume) continue;

        const auto index = uint32_t(_presences.size());
        Presence& presence = _presences.emplace_back(Presence{collider, actor, role, layer, *volume});
        // Must come before TrackMotion, which measures from the centre, because this moves the
        // volume from the shown pose to the true one.
        if (actor) actor->AddCollider(presence, index, settings);
        TrackMotion(presence);
        if (role == Role::Free) presence.velocity = actor->Owner().velocity;
        if (role == Role::Driven) actor->SetDrive(presence.velocity);
        _boxes[int(role)][layer].Add(BoundsForPairing(presence), index);
        _boxedLayers[int(role)] |= MaskOf(layer);
    }
}

void PhysicsWorld::TrackMotion(Presence& presence) const {
    Collider::Live& live = presence.collider->_live;
    // A collider that was skipped in the last step has no usable last position, so only the motion
    // gathered from tweens counts.
    const bool followed = live.seenAtStep == _step - 1;
    const Vec3 motion = followed ? presence.volume.center - live.seenAt : live.firstMotion;
    // A second step within one frame has no frame time behind it, and the step's length stands in
    // to avoid dividing by zero.
    const Vec3 velocity = motion / (_secondsOfMotion > 0 ? _secondsOfMotion : Time::PhysicsStep);

    if (!followed || presence.role == Role::Free ||
        !IsTeleport(presence.collider->Object(), velocity, live.seenVelocity)) {
        presence.motion = motion;
        presence.velocity = velocity;
    }
    live.seenAtStep = _step;
    live.seenAt = presence.volume.center;
    live.firstMotion = {};
    // A further step in the same frame sees no motion. Storing its zero would make a fast move
    // that carries on look like a teleport in the next frame.
    if (motion != Vec3(0) || _secondsOfMotion > 0) live.seenVelocity = velocity;
}

void PhysicsWorld::FindPairs() {
    _near.clear();
    for (const auto& meeting : Meetings) {
        const int role = int(meeting.first), otherRole = int(meeting.second);
        const auto visit = [&](uint32_t first, uint32_t second) {
            const Presence &a = _presences[first], &b = _presences[second];
            // Triggers come first in the meetings that have one, so looking at the first role is
            // enough.
            if (a.role != Role::Trigger)
                _near.push_back({first, second});
            else if (!AreOneThing(a, b))
                _contacts.TestTrigger(a, b);
        };
        ForLayers(_boxedLayers[role], [&](int layer) {
            // Within one role, each pair of layers is taken once.
            const LayerMask others = role == otherRole ? AllLayers << layer : AllLayers;
            ForLayers(_boxedLayers[otherRole] & settings.meets[layer] & others, [&](int otherLayer) {
                _boxes[role][layer].ForEachOverlap(_boxes[otherRole][otherLayer], visit);
            });
        });
    }
}

bool PhysicsWorld::AreOneThing(const Presence& a, const Presence& b) const {
    const SceneObject *first = &a.collider->Object(), *second = &b.collider->Object();
    const RigidBody* body = BodyAtOrAbove(first);
    // Two colliders without a body are not one thing merely because both lookups give null.
    return first == second || (body && body == BodyAtOrAbove(second));
}

}  // namespace engine::physics
