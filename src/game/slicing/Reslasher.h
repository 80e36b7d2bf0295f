#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

class SlicePlane;

/// Cuts one half of a human again. The half gives way to its two pieces, unless the plane misses it.
class Reslasher : public engine::Component {
public:
    engine::MaterialPtr insideMaterial;
    engine::Ref<SlicePlane> myPlane;

    /// Moves the plane to `pos` first. The pieces fall fast, and are cleared away.
    void Slice(SlicePlane& plane, engine::Vec3 pos);
    /// With `myPlane`, where that stands. The pieces stay.
    void SlashTest();
};
