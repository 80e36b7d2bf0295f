#pragma once

#include "engine/core/Event.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

/// Walks its object over the ground of a `NavMeshSurface` to a destination, turning to face the way it goes. Whoever
/// takes over its motion, a ragdoll for one, disables it; enabled again it walks on from where it is then. Without a
/// destination it stands and costs nothing.
class NavAgent : public Component {
public:
    float speed = 3.5f;           ///< Metres a second of game time.
    float stoppingDistance = 0;   ///< It arrives this far before the destination, measured along the way.
    bool updateRotation = true;   ///< Turns about y to face the way it walks.
    Ref<NavMeshSurface> surface;  ///< None takes the first built surface under it at each planning.
    /// Once for each destination, when the agent has got there or as near as the ground lets it.
    Event<> onArrival;

    /// Plans the way there at once. False, and standing still, when there is no ground under the agent.
    bool SetDestination(Vec3 destination);
    /// Stands still and forgets the destination.
    void ResetPath();
    bool HasPath() const { return !_corners.empty(); }
    /// Whether it stands on built ground: its own surface's, or any surface's when it has none.
    bool IsOnNavMesh() const;
    bool HasArrived() const { return _arrived; }
    /// Along the way; 0 once it has arrived or has no path. Planning is done within `SetDestination`, but a way
    /// planned on ground that is to be rebuilt is worked out again after the build (`PathPending`).
    float RemainingDistance() const;
    /// Its ground is to be rebuilt, or has been and it has not found its way again yet, so that what
    /// `RemainingDistance` says may change.
    bool PathPending() const;
    Vec3 Destination() const { return _destination; }
    /// Whether the destination itself can be reached, rather than only the ground nearest it.
    bool ReachesDestination() const { return _reaches; }
    /// The corners it has still to pass, the last of them the end of the walk.
    const std::vector<Vec3>& Corners() const { return _corners; }

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    bool Plan();
    void Arrive();
    void Walk(float seconds);

    Vec3 _destination;
    Transient<std::vector<Vec3>> _corners;
    Transient<uint64_t> _revision;  ///< Of the surface when the path was planned.
    Ref<NavMeshSurface> _planned;   ///< The surface the path lies on.
    bool _arrived = false;
    bool _reaches = false;
    Transient<bool> _walking;  ///< Listed with the navigation, which moves it every frame.
};

}  // namespace engine
