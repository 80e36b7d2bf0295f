/*
 * Adds colliders and rigid bodies to scene objects, and builds ragdolls out of both. The triggers
 * are the solids with one flag changed, and all four shapes go through AddCollider. Ragdoll finds
 * each bone by name and gives it a capsule and a kinematic body, then a joint for each bone but
 * the first.
 */
#include "content/kit/Bodies.h"

#include <fmt/format.h>

using namespace engine;

namespace kit {
namespace {

constexpr float HipsShareOfMass = 0.35f;

template <class T>
T& AddCollider(SceneObject& object, Vec3 center, std::optional<int> layer) {
    // The layer is set on the object, not on the collider: when two shapes on one object name
    // different layers, the later one stands.
    if (layer) object.SetLayer(*layer);
    T& collider = object.Add<T>();
    collider.center = center;
    return collider;
}

RigidBody& AddBone(SceneObject& object, const RagdollBone& bone, float mass, int layer) {
    // The bone's origin is its joint, so the capsule is centred halfway to the tip: a tip at (0,
    // -0.4, 0) gives a centre at (0, -0.2, 0) and a height of 0.4.
    auto& capsule = AddCollider<CapsuleCollider>(object, bone.tip / 2.0f, layer);
    capsule.direction = bone.tip;
    capsule.radius = bone.radius;
    capsule.height = Length(bone.tip);
    capsule.friction = 1;

    // Without this much drag, round limbs roll on for ever.
    RigidBody& body = Body(object, {.kinematic = true, .mass = mass, .drag = 0.05f, .angularDrag = 3});
    body.ghostWhileKinematic = true;
    return body;
}

}  // namespace

BoxCollider& Solid(SceneObject& object, const HitBox& box) {
    auto& collider = AddCollider<BoxCollider>(object, box.center, box.layer);
    collider.size = box.size;
    return collider;
}

SphereCollider& RoundSolid(SceneObject& object, const HitBall& ball) {
    auto& collider = AddCollider<SphereCollider>(object, ball.center, ball.layer);
    collider.radius = ball.radius;
    return collider;
}

BoxCollider& Trigger(SceneObject& object, const HitBox& box) {
    BoxCollider& collider = Solid(object, box);
    collider.isTrigger = true;
    return collider;
}

SphereCollider& RoundTrigger(SceneObject& object, const HitBall& ball) {
    SphereCollider& collider = RoundSolid(object, ball);
    collider.isTrigger = true;
    return collider;
}

RigidBody& Body(SceneObject& object, const BodyOptions& options) {
    auto& body = object.Add<RigidBody>();
    body.isKinematic = options.kinematic;
    body.mass = options.mass;
    body.useGravity = options.gravity;
    body.drag = options.drag;
    body.angularDrag = options.angularDrag;
    body.constraints = options.constraints;
    return body;
}

List<Ref<RigidBody>> Ragdoll(SceneObject& root, const std::vector<RagdollBone>& bones, const RagdollOptions& options) {
    List<Ref<RigidBody>> bodies;
    for (const RagdollBone& bone : bones) {
        const Ref<SceneObject> object = root.FindDescendant(bone.name);
        // The bones before the missing one have their colliders and bodies by now, and keep them
        // when this throws.
        if (!object) throw Fault(fmt::format("{} has no bone named \"{}\"", root.Describe(), bone.name));

        const bool isHips = bodies.empty();
        // The first bone takes 35% and the others share the rest equally. With a mass of 20 and 11
        // bones, the hips weigh 7 and each other bone 1.3. A lone bone is the hips, so the
        // division by zero is not reached.
        const float share = isHips ? HipsShareOfMass : (1 - HipsShareOfMass) / float(bones.size() - 1);
        bodies.push_back(AddBone(*object, bone, options.mass * share, options.layer));
        if (isHips) continue;

        auto& joint = object->Add<Joint>();
        joint.minAngles = bone.reach.min;
        joint.maxAngles = bone.reach.max;
    }
    return bodies;
}

}  // namespace kit
