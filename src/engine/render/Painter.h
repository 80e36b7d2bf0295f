#pragma once

#include <span>
#include <vector>

#include "engine/render/camera/View.h"

namespace engine {

namespace gl {
class Device;
}

struct DrawCost {
    int drawCalls = 0;
    int triangles = 0;
};

/// Something of a painter's that stands in the world, to be sorted among the see-through things.
struct PaintedItem {
    uint32_t id = 0;       ///< The painter's own number for it.
    uint32_t batch = 0;    ///< Neighbours in the sorted order that agree in this are handed back together.
    Vec3 position;         ///< Far ones are drawn first; those at one place in the order they came.
    int sortingOrder = 0;  ///< Counts before the distance: higher is drawn later.
    int triangles = 0;
};

/// Draws with its own shader, inside the cameras' pictures and over them. See `Graphics::AddPainter`.
/// A frame is first planned, with no GL context, and then perhaps drawn, perhaps more than once.
class Painter {
public:
    virtual ~Painter() = default;

    /// Opens the plan of a frame; answers with what `DrawOverlay` will cost.
    virtual DrawCost PlanFrame(Int2 pixelSize) = 0;
    /// Adds what this view sees. Ids must stay good until the next `PlanFrame`.
    virtual void PlanView(const View& view, std::vector<PaintedItem>& items) = 0;

    /// Draws the items in the given order. On entry colours blend premultiplied, depth is tested but not written, and
    /// both faces show; the painter may change any of that through the device.
    virtual void DrawItems(gl::Device& device, const View& view, std::span<const uint32_t> ids) = 0;
    /// Draws over every camera's picture. The same state on entry, but depth is not tested.
    virtual void DrawOverlay(gl::Device& device, Int2 pixelSize) = 0;
    /// Draws a speck, out of sight, with each kind of program and texture that `DrawItems` (or with `inWorld` false,
    /// `DrawOverlay`) uses, so that the driver compiles them ahead of need. It runs on a worker with a device of its
    /// own, at the same time as frames, so it must touch nothing that they change.
    virtual void WarmUp(gl::Device& /*device*/, bool /*inWorld*/) const {}
};

}  // namespace engine
