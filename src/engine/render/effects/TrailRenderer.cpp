#include "engine/render/effects/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float ExpectedFrameRate = 60;

}  // namespace

void TrailRenderer::OnEnable() {
    // About a point a frame: room for them is made once, when a pooled copy is first switched on, which is when it
    // is copied.
    if (_points.capacity() == 0) _points.reserve(size_t(std::max(seconds, 0.0f) * ExpectedFrameRate) + 2);
    Renderer::OnEnable();
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

void TrailRenderer::OnLateFrame() {
    for (Point& point : _points) point.age += Time::Delta();
    // One expired point stays while it has a living neighbour, so that the tail can slide smoothly towards that.
    const auto living = std::ranges::find_if(_points, [&](const Point& point) { return point.age < seconds; });
    if (living != _points.begin()) _points.erase(_points.begin(), living == _points.end() ? living : living - 1);
    if (!emitting || seconds <= 0) return;

    // The newest point follows the object until it is far enough from the one before to be left behind.
    const size_t count = _points.size();
    if (count >= 2 && Distance(_points[count - 1].position, _points[count - 2].position) < minPointDistance) {
        _points.pop_back();
    }
    _points.push_back({Position()});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Position(), Position()};
    for (const Point& point : _points) bounds.Include(point.position);
    return Bounds::Around(bounds.Center(), bounds.Size() + width.Largest());
}

void TrailRenderer::Submit(DrawList& list) const {
    if (_points.size() < 2) return;
    // A young trail is not yet as old as `seconds`, and must still taper to its end.
    const float oldest = std::min(seconds, _points[0].age);
    list.AddRibbon(_points.size(), [&](size_t index) {
        Point point = _points[index];
        if (index == 0 && point.age > seconds) {
            point.position = Lerp(point.position, _points[1].position, InverseLerp(point.age, _points[1].age, seconds));
        }
        const float along = InverseLerp(0, oldest, point.age);
        return RibbonPoint{point.position, width.At(along), color.At(along), along};
    });
}

}  // namespace engine
