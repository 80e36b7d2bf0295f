/*
 * Keeps a Bullet body in line with the colliders described to it each step. Parts are begun, added
 * and committed in that order, and comparing them with the shapes built before decides whether
 * nothing, only sizes, or the whole make-up has changed. A rebuilt body has left the world and
 * must be joined again. `FixedActor` runs this cycle for a single collider and then poses the body
 * as a kinematic object.
 */
#include "engine/physics/world/Actor.h"

namespace engine::physics {
namespace {

using Kind = Volume::Kind;

/// Bullet cannot handle a shape of no thickness.
constexpr float LeastExtent = 0.005f;
constexpr float HullMargin = 0.01f;

/// Measuring a collider in its body's space leaves this much rounding noise.
bool Near(Vec3 a, Vec3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-3f)));
}

bool SameSize(const Volume& a, const Volume& b) {
    // Extents cannot show mirroring, so the signs of the scale are compared as well. The third
    // axis follows from the other two.
    return Near(a.center, b.center) && Near(a.extents + a.radius, b.extents + b.radius) && Near(a.extents, b.extents) &&
           Near(a.axes[0], b.axes[0]) && Near(a.axes[1], b.axes[1]) && glm::sign(a.meshScale) == glm::sign(b.meshScale);
}

bool SameKind(const Volume& a, const Volume& b) {
    // A height above zero tells a capsule from a sphere, which are different shapes in Bullet.
    return a.kind == b.kind && a.mesh == b.mesh && (a.extents.y > 0) == (b.extents.y > 0);
}

}  // namespace

btCollisionShape& Actor::Part::Shape() {
    return std::visit([](btCollisionShape& shape) -> btCollisionShape& { return shape; }, storage);
}

void Actor::Part::BuildShape() {
    const float radius = std::max(volume.radius, LeastExtent);
    if (volume.kind == Kind::Box) {
        storage.emplace<btBoxShape>(ToBullet(glm::max(volume.extents, LeastExtent)));
    } else if (volume.kind == Kind::Surface) {
        storage.emplace<btScaledBvhTriangleMeshShape>(volume.mesh->Baked()->tree.get(), ToBullet(volume.meshScale));
    } else if (volume.kind == Kind::Hull) {
        // Centre and axes are left out because the body's frame, or the compound's child
        // transform, already supplies them.
        const Volume hull{
            .kind = Kind::Hull, .extents = volume.extents, .mesh = volume.mesh, .meshScale = volume.meshScale};
        storage.emplace<CoreShape>(hull).setMargin(HullMargin);
    } else if (volume.extents.y > 0) {
        // Bullet wants the full distance between the capsule's two end centres: a half-length of
        // 0.5 gives 1.
        storage.emplace<btCapsuleShape>(radius, 2 * volume.extents.y);
    } else {
        storage.emplace<btSphereShape>(radius);
    }
    // Replaced only after the new shape is in place, so the old shape is gone before its mesh may
    // be released.
    mesh = volume.mesh ? volume.mesh->shared_from_this() : nullptr;
    // The body is joined with the union of its parts' masks, so each shape carries its own.
    Shape().setUserIndex(int(layer));
    Shape().setUserIndex2(int(meets));
}

Actor::Actor() : _body(0, nullptr, nullptr) {
    _massFrame.setIdentity();
    _body.setUserPointer(this);
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Actor::Retire(btDiscreteDynamicsWorld& world) {
    Leave(world);
    for (const auto& part : _parts) {
        part->serial = 0;
        part->mesh.reset();
    }
    // Makes the next commit build the shapes anew, whatever parts it is given.
    _change = Change::Rebuilt;
}

void Actor::ReserveParts(size_t count) {
    while (_parts.size() < count) _parts.push_back(std::make_unique<Part>());
}

void Actor::AddPart(const Presence& presence, uint32_t index, const Volume& local, const Settings& settings) {
    // The first collider sets the friction and bounce of the whole body. Square roots make the
    // product a geometric mean: frictions of 0.25 and 1 give 0.5 * 1 = 0.5.
    if (_partCount == 0) {
        // Bullet multiplies the frictions of two bodies.
        _body.setFriction(std::sqrt(std::max(presence.collider->friction, 0.0f)));
        _body.setRestitution(Clamp01(presence.collider->bounciness));
    }
    if (_partCount == _parts.size()) _parts.push_back(std::make_unique<Part>());
    Part& part = *_parts[_partCount++];
    part.presence = index;

    const LayerMask layer = MaskOf(presence.layer), meets = settings.meets[presence.layer];
    // Parts are matched by position, so the same colliders in another order count as a rebuild.
    const bool same = _partCount <= _committedCount && part.serial == presence.collider->Serial() &&
                      part.layer == layer && part.meets == meets && SameKind(part.volume, local);
    // The stored volume stays as last built, so slow drift adds up against it until it is large
    // enough to notice.
    if (same && SameSize(part.volume, local)) return;

    // Relies on the order of the enum: a later resize cannot lower a rebuild already called for.
    _change = std::max(_change, same ? Change::Resized : Change::Rebuilt);
    part.serial = presence.collider->Serial();
    part.layer = layer;
    part.meets = meets;
    part.volume = local;
}

Actor::Change Actor::CommitParts(btDiscreteDynamicsWorld& world) {
    // Catches parts dropped from the end, which `AddPart` never sees.
    if (std::exchange(_committedCount, _partCount) != _partCount) _change = Change::Rebuilt;
    // Leaves while the old shapes still stand, so that Bullet drops its pairs for them before they
    // are replaced.
    if (_change == Change::Rebuilt) Leave(world);
    if (_change != Change::None) ArrangeParts();
    return std::exchange(_change, Change::None);
}

void Actor::Join(btDiscreteDynamicsWorld& world) {
    LayerMask layers = 0, meets = 0;
    for (const auto& part : std::span(_parts).first(_partCount)) {
        layers |= part->layer;
        meets |= part->meets;
    }
    world.addRigidBody(&_body, int(layers), int(meets));
}

void Actor::ArrangeParts() {
    // Shapes are rebuilt where they lie, so a body that is only shrinking keeps its contacts.
    const std::span parts = std::span(_parts).first(_partCount);
    while (_compound.getNumChildShapes() > 0) _compound.removeChildShapeByIndex(_compound.getNumChildShapes() - 1);
    Vec3 middle;
    for (const auto& part : parts) {
        part->BuildShape();
        // A plain average of the centres, not weighted by size: parts at heights 0 and 2 put the
        // centre of mass at 1.
        middle += part->volume.center / float(parts.size());
    }

    // A single part is used without the compound, so the frame must take on its axes as well as
    // its centre.
    if (parts.size() == 1) {
        _massFrame = ToBullet(middle, parts[0]->volume.axes);
        _body.setCollisionShape(&parts[0]->Shape());
        return;
    }
    _massFrame = ToBullet(middle, Quat{});
    for (const auto& part : parts)
        _compound.addChildShape(ToBullet(part->volume.center - middle, part->volume.axes), &part->Shape());
    // Adding children only widens the compound's bounds, so without this they would still cover
    // parts removed above.
    _compound.recalculateLocalAabb();
    _body.setCollisionShape(parts.empty() ? static_cast<btCollisionShape*>(&_nothing) : &_compound);
}

void Actor::Leave(btDiscreteDynamicsWorld& world) {
    if (_body.isInWorld()) world.removeRigidBody(&_body);
}

void FixedActor::Update(const Presence& presence, uint32_t index, const Settings& settings,
                        btDiscreteDynamicsWorld& world) {
    // The pose is carried by the body alone, so a collider that merely moves or turns does not
    // count as a changed shape.
    Volume local = presence.volume;
    local.center = {};
    local.axes = glm::mat3(1);
    BeginParts();
    AddPart(presence, index, local, settings);
    const Change change = CommitParts(world);

    const btTransform pose = ToBullet(presence.volume.center, presence.volume.axes);
    // Must come before the new pose is set, as it compares against the one from the last update.
    const bool stirred = change != Change::None || !(pose == _body.getWorldTransform());
    _body.setWorldTransform(pose);
    // Bullet takes a kinematic body's velocity from these two poses; a teleport must not fling what it lands on.
    if (change == Change::Rebuilt || presence.motion == Vec3(0)) _body.setInterpolationWorldTransform(pose);
    if (change == Change::Rebuilt) {
        // Set before joining, because a body of no mass is static by default and Bullet sorts
        // bodies by these flags as they are added.
        _body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        Join(world);
    }

    // Asleep, it lets what lies on it sleep too.
    _body.forceActivationState(stirred ? ACTIVE_TAG : ISLAND_SLEEPING);
    _body.setDeactivationTime(0);
    _body.setLinearVelocity({0, 0, 0});
    _body.setAngularVelocity({0, 0, 0});
}

}  // namespace engine::physics
