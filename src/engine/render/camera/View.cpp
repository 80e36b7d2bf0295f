/*
 * Turns a pose, a lens and a pixel size into axes, a half size, a matrix and six inward planes.
 * The constructor derives them once and the methods read them back, so a later change to the pose,
 * lens or size does not reach the derived fields.
 */
#include "engine/render/camera/View.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float Tiny = 1e-4f;

// At an aspect of 0.5 and a designAspect of 0.5625 the height grows by 1.125, which keeps the half
// width at 0.5625 of the unwidened height.
Vec2 HalfSizeOf(const Lens& lens, float aspect) {
    const float height = lens.orthographic ? std::max(lens.orthographicSize, Tiny)
                                           : std::tan(Radians(Clamp(lens.fieldOfView, 1, 179)) / 2);
    return Vec2(aspect, 1) * height * std::max(1.0f, lens.designAspect / aspect);
}

Mat4 ProjectionOf(const Lens& lens, Vec2 half) {
    if (lens.orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, std::max(lens.nearClip, Tiny), lens.farClip);
}

Plane PlaneOf(Vec4 equation) {
    equation /= Length(equation);
    return {Vec3(equation), -equation.w};
}

}  // namespace

View::View(Vec3 position, Quat rotation, const Lens& lens, Int2 pixelSize)
    : position(position),
      right(rotation * axis::Right),
      up(rotation * axis::Up),
      forward(rotation * axis::Forward),
      lens(lens),
      pixelSize(glm::max(pixelSize, 1)),
      halfSize(HalfSizeOf(lens, float(this->pixelSize.x) / float(this->pixelSize.y))) {
    // The conjugate undoes a unit rotation: the world is shifted by -position first, then turned
    // into the eye's axes, then projected.
    viewProjection = ProjectionOf(lens, halfSize) * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    const Vec4 w = glm::row(viewProjection, 3);
    // A clip-space point is inside when x, y and z each lie between -w and w, so each row yields
    // two planes.
    for (int i = 0; i < 3; ++i) {
        planes[2 * i] = PlaneOf(w + glm::row(viewProjection, i));
        planes[2 * i + 1] = PlaneOf(w - glm::row(viewProjection, i));
    }
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        return glm::dot(plane.normal, center) - plane.offset >= -glm::dot(glm::abs(plane.normal), extents);
    });
}

Vec3 View::ToViewport(Vec3 point) const {
    const float depth = DepthOf(point);
    const Vec2 across(glm::dot(point - position, right), glm::dot(point - position, up));
    // The swap for Tiny keeps a point level with the eye from dividing by zero; the depth returned
    // is still 0.
    return {0.5f + 0.5f * across / HalfSizeAt(depth == 0 ? Tiny : depth), depth};
}

Vec3 View::FromViewport(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z);
    return position + right * across.x + up * across.y + forward * point.z;
}

}  // namespace engine
