/*
 * Carries a dynamic body through each physics step and reconciles three views of it: the true
 * pose, the pose its object shows, and what Bullet holds. BeginStep takes in what the game did to
 * the object, AddCollider gathers the shape, Send hands mass, pose and motion to Bullet, and
 * Receive reads the outcome back into the owner. Between steps, Show places the object on the way
 * from the previous pose to the current one. Copies of the last shown pose and the last velocities
 * tell the game's changes from those of physics.
 */
#include "engine/physics/world/DynamicActor.h"

#include "engine/core/Time.h"

namespace engine::physics {
namespace {

constexpr float MaxSpeed = 500;  ///< Units a second.
constexpr float MaxSpin = 20;    ///< Radians a second.
constexpr float SleepBelowSpeed = 0.2f, SleepBelowSpin = 0.6f;
/// Tiny or thin things spin as if they were this thick, which keeps joints and stacks calm.
constexpr float LeastInertiaSize = 0.2f;

/// 0 for each frozen axis of the three that start at `firstBit`, else 1.
Vec3 FreeAxes(Constraints constraints, int firstBit) {
    // The three bits from `firstBit` on stand for x, y and z. With only bit 4 set and `firstBit`
    // 3, the shift leaves 2, and the result is (1, 0, 1).
    const int frozen = int(constraints) >> firstBit;
    return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
}

Vec3 Limited(Vec3 v, float most) {
    const float length = Length(v);
    // A length of 1000 against a limit of 500 halves the vector. An infinite or NaN length fails
    // the comparison and gives zero.
    return length <= most ? v : std::isfinite(length) ? v * (most / length) : Vec3(0);
}

}  // namespace

void DynamicActor::Start(RigidBody& owner) {
    _owner = &owner;
    _depth = 0;
    for (auto above = owner.Object().Parent(); above; above = above->Parent()) ++_depth;
    NoteShown();
    _pose = _previous = _shown;
    // With zeroed copies, a velocity the owner already has counts as a change in SendMotion and
    // reaches Bullet.
    _drivenAxes = _velocity = _angularVelocity = {};
    _turned = _showsRest = false;
    _body.setSleepingThresholds(SleepBelowSpeed, SleepBelowSpin);
    _body.forceActivationState(ACTIVE_TAG);
}

void DynamicActor::BeginStep() {
    FollowObject();
    BeginParts();
    _driveVelocity = {};
}

void DynamicActor::AddCollider(Presence& presence, uint32_t index, const Settings& settings) {
    Volume& volume = presence.volume;
    if (volume.kind == Volume::Kind::Surface)
        volume = {.center = volume.center, .axes = volume.axes, .extents = volume.extents};

    // The volume was placed by the shown object, so it is undone with the shown pose and redone
    // with the true one. Unrotated, with the object shown at x = 4 and truly at 4.5, a collider at
    // 5 lies at 1 in body space and ends at 5.5.
    const glm::mat3 fromWorld = glm::mat3_cast(glm::conjugate(_shown.rotation));
    volume.center = fromWorld * (volume.center - _shown.position);
    volume.axes = fromWorld * volume.axes;
    AddPart(presence, index, volume, settings);

    const glm::mat3 toWorld = glm::mat3_cast(_pose.rotation);
    volume.center = _pose.position + toWorld * volume.center;
    volume.axes = toWorld * volume.axes;
}

void DynamicActor::PullBack(Vec3 offset) {
    _pose.position += offset;
    _displaced = true;
    _showsRest = false;
    if (!IsDriven()) return;
    // At once, so that whoever hears of the contact finds the object at the surface.
    _previous = _pose;
    Show(1);
}

void DynamicActor::Send(btDiscreteDynamicsWorld& world, const Settings& settings) {
    const Change change = CommitParts(world);
    if (change != Change::None || _mass != _owner->EffectiveMass()) SendMass();
    if (change != Change::None || std::exchange(_displaced, false)) {
        // Bullet moves the mass frame, not the object's origin; Receive undoes this product with
        // the inverse.
        _body.setCenterOfMassTransform(ToBullet(_pose.position, _pose.rotation) * _massFrame);
        Wake();
    }
    if (change == Change::Rebuilt) Join(world);
    SendMotion(settings);
}

void DynamicActor::Receive() {
    _previous = _pose;
    if (!IsSleeping()) {
        const btTransform pose = _body.getWorldTransform() * _massFrame.inverse();
        // A driven axis keeps the position the game gave it; Bullet's result counts on the others
        // alone.
        _pose.position = glm::mix(FromBullet(pose.getOrigin()), _pose.position, glm::bvec3(_drivenAxes));
        if (!_turned) _pose.rotation = glm::normalize(FromBullet(pose.getRotation()));
        _showsRest = false;
    }
    // Here Bullet's pose may differ from the kept one, so the next Send must correct it. This has
    // to be read before the flags are cleared below.
    _displaced = IsDriven() || _turned;
    // Keeps the drive velocity, which SendMotion adds for Bullet alone, out of the owner's
    // velocity.
    _velocity = glm::mix(FromBullet(_body.getLinearVelocity()), _owner->velocity, glm::bvec3(_drivenAxes));
    _angularVelocity = FromBullet(_body.getAngularVelocity());
    _owner->velocity = _velocity;
    _owner->angularVelocity = _angularVelocity;
    _drivenAxes = {};
    _turned = false;
}

void DynamicActor::Show(float blend) {
    if (_showsRest && !IsDisturbed()) return;
    // A move by the game must be taken in before the placement below overwrites it.
    FollowObject();

    if (!_owner->interpolate) blend = 1;
    // A quaternion and its negative are the same rotation; the sign is chosen so that the blend
    // takes the short way.
    const Quat towards = glm::dot(_previous.rotation, _pose.rotation) < 0 ? -_pose.rotation : _pose.rotation;
    SceneObject& object = _owner->Object();
    object.SetPosition(Lerp(_previous.position, _pose.position, blend));
    object.SetRotation(glm::normalize(_previous.rotation * (1 - blend) + towards * blend));
    NoteShown();
    _showsRest = IsSleeping();
}

void DynamicActor::FollowObject() {
    if (!IsDisturbed()) return;
    const Pose was = _shown, wasLocal = _shownLocal;
    NoteShown();
    _showsRest = false;

    // A new parent changes the local pose alone, and a moving parent the world pose alone. Neither is a move.
    for (int i = 0; i < 3 && _shownLocal.position != wasLocal.position; ++i) {
        // World positions carry rounding error that grows with distance: at 1000 units, about
        // 0.001 is ignored.
        const float noise = 1e-5f + 1e-6f * std::abs(was.position[i]);
        if (std::abs(_shown.position[i] - was.position[i]) <= noise) continue;
        _pose.position[i] = _previous.position[i] = _shown.position[i];
        // Only what the game added on this axis survives: with 3 handed out and 5 found, 2
        // remains.
        _owner->velocity[i] -= std::exchange(_velocity[i], 0);
        _drivenAxes[i] = 1;
        _displaced = true;
    }
    // The absolute dot product is the cosine of half the turn, whichever signs the quaternions
    // have. Turns below about 0.07 degrees are ignored.
    if (_shownLocal.rotation != wasLocal.rotation && std::abs(glm::dot(_shown.rotation, was.rotation)) < 1 - 2e-7f) {
        _pose.rotation = _previous.rotation = _shown.rotation;
        _owner->angularVelocity -= std::exchange(_angularVelocity, {});
        _turned = _displaced = true;
    }
}

void DynamicActor::NoteShown() {
    const SceneObject& object = _owner->Object();
    _shown = {object.Position(), object.Rotation()};
    _shownLocal = {object.LocalPosition(), object.LocalRotation()};
    _shownVersion = object.PlacementVersion();
}

void DynamicActor::SendMass() {
    btVector3 min, max;
    _body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const Vec3 size = glm::max(FromBullet(max - min), LeastInertiaSize), squared = size * size;
    _mass = _owner->EffectiveMass();
    // The inertia of a solid box as large as the bounds: mass 12 and size (1, 2, 3) give squares
    // 1, 4 and 9 with sum 14, hence (13, 10, 5).
    _body.setMassProps(_mass, ToBullet(_mass / 12 * (Vec3(squared.x + squared.y + squared.z) - squared)));
    // SendMotion reads the world tensor, which a change of mass alone would otherwise leave stale.
    _body.updateInertiaTensor();
}

void DynamicActor::SendMotion(const Settings& settings) {
    RigidBody& owner = *_owner;
    const Vec3 spinUp =
        FromBullet(_body.getInvInertiaTensorWorld() * ToBullet(std::exchange(owner._angularImpulse, {})));
    const Vec3 moves = FreeAxes(owner.constraints, 0), turns = FreeAxes(owner.constraints, 3);
    const btVector3 gravity = ToBullet(owner.useGravity ? settings.gravity * moves : Vec3(0));
    const bool stirred = owner.velocity != _velocity || owner.angularVelocity + spinUp != _angularVelocity;
    // Waking comes before the sleep check, so that a resting body answers a new velocity, impulse
    // or gravity in this same step.
    if (stirred || gravity != _body.getGravity()) Wake();
    if (IsSleeping()) return;

    // Dividing can slow a body but not reverse it, however large the drag: where drag times step
    // is 1, the speed halves. Negative drag counts as none.
    const auto slowed = [](Vec3 v, float drag) { return v / (1 + std::max(drag, 0.0f) * Time::PhysicsStep); };
    owner.velocity = Limited(slowed(owner.velocity, owner.drag) * moves, MaxSpeed);
    _body.setLinearFactor(ToBullet(moves));
    _body.setAngularFactor(ToBullet(turns));
    _body.setGravity(gravity);
    _body.setLinearVelocity(ToBullet(owner.velocity + _driveVelocity * _drivenAxes));
    _body.setAngularVelocity(
        ToBullet(Limited(slowed(owner.angularVelocity + spinUp, owner.angularDrag) * turns, MaxSpin)));
}

}  // namespace engine::physics
