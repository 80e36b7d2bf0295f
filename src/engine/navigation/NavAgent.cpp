#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

constexpr float Reached = 1e-4f;  // Metres from a corner at which it counts as passed.

}  // namespace

bool NavAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    if (Plan()) return true;
    ResetPath();
    return false;
}

void NavAgent::ResetPath() {
    _corners.clear();
    _planned = {};
    _arrived = _reaches = false;
    if (std::exchange(_walking.value, false)) std::erase(Use<Navigation>().walkers, this);
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Position();
    for (const Vec3& corner : _corners) distance += Distance(from, std::exchange(from, corner));
    return distance;
}

bool NavAgent::PathPending() const {
    if (!_planned || !HasPath()) return false;
    return _planned->IsRebuildAsked() || _planned->Revision() != _revision;
}

bool NavAgent::IsOnNavMesh() const {
    constexpr float Underfoot = 0.5f;  // Metres across and twice that up or down.
    return surface ? surface->NearestPoint(Position(), Underfoot).has_value()
                   : bool(NavMeshSurface::Under(Position(), Underfoot));
}

void NavAgent::OnEnable() {
    // It walks on from wherever it was put meanwhile.
    if (HasPath() && !Plan()) ResetPath();
}

void NavAgent::OnDisable() {
    if (std::exchange(_walking.value, false)) std::erase(Use<Navigation>().walkers, this);
}

bool NavAgent::Plan() {
    const Ref<NavMeshSurface> ground = surface ? surface : NavMeshSurface::Under(Position());
    if (!ground || !ground->IsBuilt()) return false;
    NavPath path = ground->FindPath(Position(), _destination);
    if (path.corners.empty()) return false;
    // The walk starts on the ground under the agent, which may lie a little above or below where it stands.
    const Vec3 start = path.corners.front() - Position();
    if (path.corners.size() > 1 && glm::length(Vec2(start.x, start.z)) < Reached)
        path.corners.erase(path.corners.begin());
    _corners.assign(path.corners.begin(), path.corners.end());
    _reaches = path.reachesEnd;
    _planned = ground;
    _revision = ground->Revision();
    _arrived = false;
    if (IsActiveAndEnabled() && !std::exchange(_walking.value, true)) Use<Navigation>().walkers.push_back(this);
    return true;
}

void NavAgent::Walk(float seconds) {
    // New ground may have closed the old way or opened a shorter one.
    if (!_planned || _planned->Revision() != _revision) {
        if (!Plan()) return ResetPath();
    }
    float step = std::min(speed * seconds, RemainingDistance() - stoppingDistance);
    Vec3 at = Position();
    const Vec3 start = at;
    while (step > 0 && !_corners.empty()) {
        const float toCorner = Distance(at, _corners.front());
        if (toCorner > step) {
            at += (_corners.front() - at) * (step / toCorner);
            break;
        }
        at = _corners.front();
        step -= toCorner;
        _corners.erase(_corners.begin());
    }
    Object().SetPosition(at);
    if (const Vec3 way{at.x - start.x, 0, at.z - start.z}; updateRotation && Length(way) > Reached)
        Object().SetRotation(LookRotation(way));
    if (_corners.empty() || RemainingDistance() <= stoppingDistance + Reached) Arrive();
}

void NavAgent::Arrive() {
    _corners.clear();
    _arrived = true;
    if (std::exchange(_walking.value, false)) std::erase(Use<Navigation>().walkers, this);
    onArrival.Raise();
}

}  // namespace engine
