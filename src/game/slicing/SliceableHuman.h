#pragma once

#include "engine/Core.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// Takes a human's body off the road when a blade cuts it.
class SliceableHuman : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> _playerMesh;
    engine::Ref<engine::SkinnedMeshRenderer> _lightningMesh;  ///< The body under lightning; may be none.
    float slicerOffset = 0.5f;                                ///< The height of the cut above the feet.

    /// Cuts along a plane with these Euler angles. The caller then returns the human to its pool.
    void PerformCut(engine::Vec3 slicePlaneRotation, bool isMeshCollider);
};
