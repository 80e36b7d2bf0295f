#pragma once

#include "engine/physics/world/Actor.h"

namespace engine::physics {

/// A body while it is dynamic. It holds the true pose; the body's object shows one between the last two steps.
class DynamicActor : public Actor {
public:
    void Start(RigidBody& owner);
    RigidBody& Owner() const { return *_owner; }
    /// How many ancestors its object had at the start. Parents must be shown before their children.
    int Depth() const { return _depth; }

    bool IsSleeping() const { return !_body.isActive(); }
    void Wake() { _body.activate(); }
    bool IsDriven() const { return _drivenAxes != Vec3(0); }

    /// A step, in order. `AddCollider` moves the presence from the shown pose to the true one.
    void BeginStep();
    void AddCollider(Presence& presence, uint32_t index, const Settings& settings);
    /// For a driven body: the velocity with which it shoves others, and how far it goes back to what it ran into.
    void SetDrive(Vec3 velocity) { _driveVelocity = velocity; }
    void PullBack(Vec3 offset);
    void Send(btDiscreteDynamicsWorld& world, const Settings& settings);
    void Receive();
    /// How far the step has carried it.
    Vec3 Travel() const { return _pose.position - _previous.position; }

    /// Places the object at `blend` of the way through the last step.
    void Show(float blend);
    /// Its object, or one above it, has been placed by someone else since it was shown.
    bool IsDisturbed() const { return _owner->Object().PlacementVersion() != _shownVersion; }

    /// From the object's space, without its scale, into the frame that Bullet moves.
    btTransform ToMassFrame(const btTransform& local) const { return _massFrame.inverseTimes(local); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// Takes over whatever the game has done to the object's own position and rotation.
    void FollowObject();
    void NoteShown();
    void SendMass();
    void SendMotion(const Settings& settings);

    RigidBody* _owner = nullptr;
    int _depth = 0;
    Pose _pose, _previous;
    Pose _shown, _shownLocal;
    uint32_t _shownVersion = 0;
    bool _showsRest = false;  ///< The object already shows the pose in which the body sleeps.
    bool _displaced = false;  ///< `_pose` is news to Bullet.
    bool _turned = false;     ///< By the game, since the last step.
    Vec3 _drivenAxes;         ///< 1 for each axis along which the game has moved it since the last step.
    Vec3 _driveVelocity;
    Vec3 _velocity, _angularVelocity;  ///< As last handed to the owner, to tell when the game has changed them.
    float _mass = 0;
};

}  // namespace engine::physics
