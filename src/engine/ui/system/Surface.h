#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An object's xy plane as it lies in the world, for finding points on it. Its z scale does not matter.
class Surface {
public:
    Surface() = default;
    explicit Surface(const Mat4& matrix) : _origin(matrix[3]) {
        const Vec3 x = matrix[0], y = matrix[1], normal = glm::cross(x, y);
        const float area = glm::dot(normal, normal);
        if (area < 1e-30f) return;
        _normal = normal / std::sqrt(area);
        _toX = glm::cross(y, normal) / area;
        _toY = glm::cross(normal, x) / area;
    }

    /// Scaled down to a line or a point.
    bool IsCollapsed() const { return _normal == Vec3(0); }
    Vec2 ToLocal(Vec3 point) const { return {glm::dot(point - _origin, _toX), glm::dot(point - _origin, _toY)}; }

    /// Where the line of a ray crosses it.
    std::optional<Vec2> Cast(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, _normal);
        if (std::abs(approach) < 1e-6f) return {};
        return ToLocal(ray.At(glm::dot(_origin - ray.origin, _normal) / approach));
    }

    /// The upright rectangle around another object's.
    Rect Around(const Rect& rect, const Mat4& itsMatrix) const {
        Rect around{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec2 point = ToLocal(TransformPoint(itsMatrix, Vec3(corner, 0)));
            around = {glm::min(around.min, point), glm::max(around.max, point)};
        }
        return around;
    }

private:
    Vec3 _origin, _normal, _toX, _toY;
};

/// The part of a surface that a mask, or the screen, lets be seen.
struct Clip {
    Surface surface;
    Rect rect{Vec2(-1e6f), Vec2(1e6f)};
    float cornerRadius = 0;
};

}  // namespace engine
