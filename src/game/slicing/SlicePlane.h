#pragma once

#include "engine/cutting/SlicedHull.h"

/// A cutting plane: it goes through its object's position and faces that object's up.
class SlicePlane : public engine::Component {
public:
    /// None when it misses.
    std::optional<engine::SlicedHull> SliceObject(engine::SceneObject& obj,
                                                  engine::MaterialPtr crossSectionMaterial) const {
        return engine::SlicedHull::Slice(obj, Position(), Object().Up(), std::move(crossSectionMaterial));
    }
};
