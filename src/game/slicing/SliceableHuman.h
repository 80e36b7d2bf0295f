#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

namespace engine {
class SkinnedMeshRenderer;
}

class SlicePlane;

/// Cuts a human, in the pose that it has at that moment, into pieces that tumble away.
class SliceableHuman : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> _playerMesh;
    engine::Ref<engine::SkinnedMeshRenderer> _lightningMesh;  ///< The body under lightning; may be none.
    engine::MaterialPtr _insideMaterial;
    engine::Ref<SlicePlane> _slicePlane;  ///< A pooled template.
    float slicerOffset = 0.5f;            ///< The height of the cut above the feet.
    bool slice = false;

    /// In two, along a plane with these Euler angles. The caller then returns the human to its pool.
    void PerformCut(engine::Vec3 slicePlaneRotation, bool isMeshCollider);
    /// In four, for marketing scenes. This destroys the human.
    void PerformCutCPI(engine::Vec3 slicePlaneRotation);

private:
    engine::SceneObject& BakeBody(std::string name, const engine::SkinnedMeshRenderer& source) const;
    SlicePlane& TakePlane(engine::Vec3 angles) const;
};
