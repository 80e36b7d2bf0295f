#pragma once

#include "engine/Physics.h"

namespace kit {

struct HitBox {
    engine::Vec3 size{1};
    engine::Vec3 center;
    std::optional<int> layer;  ///< Given to the object, if set.
};

struct HitBall {
    float radius = 0.5f;
    engine::Vec3 center;
    std::optional<int> layer;  ///< Given to the object, if set.
};

/// A collider that reports what enters it.
engine::BoxCollider& Trigger(engine::SceneObject& object, const HitBox& box);
engine::SphereCollider& RoundTrigger(engine::SceneObject& object, const HitBall& ball);
/// A collider that stops bodies.
engine::BoxCollider& Solid(engine::SceneObject& object, const HitBox& box);
engine::SphereCollider& RoundSolid(engine::SceneObject& object, const HitBall& ball);

struct BodyOptions {
    bool kinematic = false;
    float mass = 1;
    bool gravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    engine::Constraints constraints = engine::Constraints::None;
};

engine::RigidBody& Body(engine::SceneObject& object, const BodyOptions& options = {});

/// How far a limb turns from its rest pose about its own axes, in degrees.
struct Reach {
    engine::Vec3 min{-45, -20, -45};
    engine::Vec3 max{45, 20, 45};
};

/// For figures that stand along y and face z, with their limbs hanging down.
namespace reach {
inline constexpr Reach Spine{{-20, -25, -20}, {45, 25, 20}};
inline constexpr Reach Neck{{-35, -45, -25}, {40, 45, 25}};
inline constexpr Reach Shoulder{{-120, -30, -80}, {60, 30, 80}};
inline constexpr Reach Elbow{{-120, 0, 0}, {0, 0, 0}};
inline constexpr Reach Hip{{-85, -20, -35}, {30, 20, 35}};
inline constexpr Reach Knee{{0, 0, 0}, {120, 0, 0}};
}  // namespace reach

/// One part of a ragdoll: a capsule from a bone's origin, which is its joint, to `tip` in the bone's own space.
struct RagdollBone {
    std::string name;
    engine::Vec3 tip;
    float radius = 0.08f;
    Reach reach;
};

struct RagdollOptions {
    int layer = 0;    ///< Given to the bones. One that does not meet itself is steadier and much cheaper.
    float mass = 20;  ///< In all. The first bone takes a large share, so that a knock on it carries the rest.
};

/// Makes the named objects below `root` into a ragdoll, each hanging from the nearest of them above it. The bodies
/// come back in the same order, hips first; they are kinematic, and meet nothing until they are made dynamic.
engine::List<engine::Ref<engine::RigidBody>> Ragdoll(engine::SceneObject& root, const std::vector<RagdollBone>& bones,
                                                     const RagdollOptions& options = {});

}  // namespace kit
