#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ground that agents walk on: built from the colliders under its object, with obstacles carved out. A placeholder
/// until walkers come: it builds nothing yet.
class NavMeshSurface : public Component {
public:
    /// Asks for a rebuild. Asks within one frame make one build.
    void BuildNavMesh() {}
};

/// Keeps walkers away from its object's colliders while it is enabled.
class NavMeshObstacle : public Component {};

}  // namespace engine
