#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {

namespace physics {
struct Link;
}

/// Hangs the body on its object from another, like a limb. The two do not collide, and the pose they are in when the
/// joint is created is its rest pose.
class Joint final : public Component {
public:
    Ref<RigidBody> connected;  ///< None: the nearest body above.
    Vec3 anchor;               ///< The pivot, in its object's own space.
    /// How far it turns from rest about its own axes, in degrees. Keep y within 80 either way.
    Vec3 minAngles{-45, -20, -45};
    Vec3 maxAngles{45, 20, 45};

private:
    friend class physics::PhysicsWorld;
    friend class physics::Simulation;

    void OnCreate() override { Connect(); }
    void OnEnable() override;
    void OnDisable() override;
    /// The body it hangs from, or null. Takes the rest pose anew if that is not the one it was.
    RigidBody* Connect();

    Ref<RigidBody> _holder;
    Vec3 _restPosition;  ///< In the holder's space, like the rotation.
    Quat _restRotation;
    Transient<physics::Link*> _link;  ///< While either body is dynamic.
    RosterPlace _place;
};

}  // namespace engine
