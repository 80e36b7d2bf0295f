#pragma once

#include "engine/core/System.h"
#include "engine/navigation/NavAgent.h"

namespace engine {

/// Builds the surfaces that asked for it at the start of the next frame, and moves the agents that have somewhere to
/// go in the per-frame steps.
class Navigation : public System {
public:
    Navigation() {
        Join(Stage::Services);
        Join(Stage::FrameSteps);
    }

    std::vector<Ref<NavMeshSurface>> asked;
    std::vector<NavMeshSurface*> surfaces;  ///< The enabled ones, in the order they were switched on.
    std::vector<NavAgent*> walkers;

    void Run(Stage stage) override;

private:
    std::vector<Ref<NavAgent>> _walking;  ///< Kept between frames, so that a warm frame allocates nothing.
};

}  // namespace engine
