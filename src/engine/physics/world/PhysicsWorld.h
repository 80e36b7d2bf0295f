#pragma once

#include "engine/core/System.h"
#include "engine/physics/Joint.h"
#include "engine/physics/geometry/BoxSet.h"
#include "engine/physics/world/Contacts.h"

namespace engine::physics {

/// Runs the physics step. It first sorts the colliders by role and layer, which is cheap, and looks at the placement
/// of only those that have something to meet. Triggers are settled here; bodies are handed to the simulation.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint) { _joints.Add(joint); }
    void PrepareBodies(int count, int colliders, int joints);
    void Remove(Joint& joint);

    const auto& Colliders() const { return _colliders; }
    RigidBody* BodyAtOrAbove(const SceneObject* object) const;
    /// A solid collider of a kinematic body that has asked to be left out.
    bool IsGhost(const Collider& collider) const;

    Settings settings;

private:
    static constexpr int RoleCount = int(Role::Count);
    using RoleLayers = std::array<LayerMask, RoleCount>;

    /// A collider that may take part in this step.
    struct Candidate {
        Collider* collider;
        DynamicActor* actor;
        Role role;
        int layer;
    };

    /// A trigger before its first step, and where it was before this frame's tweens.
    struct Newcomer {
        Ref<Collider> collider;
        uint64_t serial;
        std::optional<Vec3> beforeTweens;
    };

    void Run(Stage stage) override;
    void WatchNewcomers(bool tweensHaveRun);

    void Step();
    void UpdateBodies();
    void UpdateJoints();
    RoleLayers GatherCandidates();
    void PlaceCandidates(const RoleLayers& present);
    void TrackMotion(Presence& presence) const;
    void FindPairs();

    RigidBody* BodyAt(const SceneObject& object) const;
    bool AreOneThing(const Presence& a, const Presence& b) const;

    Roster<Collider, &Collider::_place> _colliders;
    Roster<RigidBody, &RigidBody::_place> _bodies;
    Roster<Joint, &Joint::_place> _joints;
    std::vector<RigidBody*> _bodyOfObject;  ///< By the index of the object's handle.
    std::vector<Newcomer> _newcomers;
    uint64_t _lastSerial = 0;
    int64_t _step = 0;
    float _secondsOfMotion = 0;  ///< Of the frames that have run since the last step.

    Contacts _contacts;
    std::unique_ptr<Simulation> _simulation;  ///< Made for the first dynamic body.

    // Filled anew each step.
    std::vector<Candidate> _candidates;
    std::vector<Presence> _presences;
    std::array<std::array<BoxSet, LayerCount>, RoleCount> _boxes;
    RoleLayers _boxedLayers{};
    std::vector<Pair> _near;
};

}  // namespace engine::physics
