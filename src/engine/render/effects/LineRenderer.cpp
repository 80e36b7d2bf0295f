/*
 * Hands its points to the draw list as one ribbon, and encloses them in a box padded by the
 * largest width.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? points[index] : Object().ToWorld(points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 thickness(width.Largest());
    Bounds bounds = Bounds::Around(points.empty() ? Position() : WorldPoint(0), thickness);
    for (size_t i = 1; i < points.size(); ++i) bounds.Include(Bounds::Around(WorldPoint(i), thickness));
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    // Two points are the least that keep the division below from being by zero. The share goes by
    // index, not distance.
    if (points.size() < 2) return;
    list.AddRibbon(points.size(), [&](size_t index) {
        const float along = float(index) / float(points.size() - 1);
        return RibbonPoint{WorldPoint(index), width.At(along), color.At(along), along};
    });
}

}  // namespace engine
