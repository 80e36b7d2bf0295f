#pragma once

#include "engine/scene/SceneObject.h"

class SliceableHuman;
class ThiefGun;

// The working parts that humans carry or ride.

namespace engine {
class SkinnedMeshRenderer;
}

namespace templates {

/// Lets a blade cut that body, `height` above its feet.
SliceableHuman& AddSlicing(engine::SceneObject& root, engine::SkinnedMeshRenderer& body, float height);
/// In the fist of that bone, a right forearm.
ThiefGun& AddBlaster(engine::SceneObject& forearm);
engine::SceneObject& AddScooter(engine::SceneObject& root);

}  // namespace templates
