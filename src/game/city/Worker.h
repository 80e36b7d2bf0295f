#pragma once

#include "engine/Core.h"

namespace engine {
class NavAgent;
}
class PoolableObject;

/// A little builder that a hut places beside itself: it waves whenever it is enabled, then wanders the city's
/// navigation surface from one random reachable point to the next.
class Worker : public engine::Component {
public:
    float walkRadius = 10;
    float targetDistanceThreshold = 1;
    engine::Ref<engine::NavAgent> agent;
    bool isWaving = false;
    engine::Ref<::PoolableObject> PoolableObject;

private:
    void OnEnable() override;
    void OnFrame() override;
    /// Sends the agent to a random point of the surface near it; false when a few draws found none.
    bool SetRandomDestination();
};
