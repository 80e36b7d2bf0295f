#pragma once

#include "content/models/heroes/HeroModels.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace templates {

/// A palm's width in the space of a hand template.
inline constexpr float PalmWidth = 0.3f;

/// A hero's hand as jointed, animated objects, with all its upgrades on it and none but the first weapon shown.
struct HandPuppet {
    engine::Ref<engine::SceneObject> root;
    /// The hand and its forearm, each a colour layer of its own that the customize popup tints.
    engine::Ref<engine::SkinnedMeshRenderer> hand, forearm;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> weaponsParent;
    engine::List<engine::Ref<engine::SceneObject>> armour;  ///< By step; there is none at step 0.
    engine::List<engine::Ref<engine::SceneObject>> weapons;
    engine::Vec3 muzzle;  ///< At rest, in the space of the puppet's parent.
};

/// How "Attack" is played.
enum class Gesture {
    Shoot,  ///< Snaps at once, flashes and kicks back.
    Throw,  ///< Draws back while the shot is held, then lunges.
};

HandPuppet AddHandPuppet(engine::SceneObject& parent, const models::HeroModel& model, Gesture gesture);

}  // namespace templates
