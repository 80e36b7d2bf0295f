#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Nothing here answers with NaN.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;  ///< The identity by default; vectors start at zero.
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 Right{1, 0, 0}, Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0}, Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1}, Back{0, 0, -1};
}  // namespace axis

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike std::clamp this takes crossed bounds; the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// The sum, or the nearest int to it where it would not fit one.
constexpr int AddSaturated(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// Halves go to the even neighbour. What does not fit an int gives the nearest that does.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped approach that takes about `smoothSeconds`; `velocity` is its memory between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
/// Zero for a vector too short to have a direction. Infinite components outweigh all others.
Vec3 Normalized(Vec3 v);
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 about);
/// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
/// `outer * inner`, where `inner` only scales, turns and moves. Every bone of a crowd passes through it twice a frame.
Mat4 Combine(const Mat4& outer, const Mat4& inner);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

/// A colour as it is seen on the screen (sRGB), each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Hue, saturation and value, each from 0 to 1.
    static Color Hsv(float hue, float saturation, float value);
    /// From four bytes with red lowest.
    static Color Unpack(uint32_t bytes);

    uint32_t Pack() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float by) const { return {r * (1 - by), g * (1 - by), b * (1 - by), a}; }
    constexpr Color Lighter(float by) const { return {Lerp(r, 1, by), Lerp(g, 1, by), Lerp(b, 1, by), a}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An upright rectangle.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 NearestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return NearestPoint(point) == point; }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& o) { *this = {glm::min(min, o.min), glm::max(max, o.max)}; }
    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) = offset; `normal` has length 1.
struct Plane {
    Vec3 normal = axis::Up;
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) - offset; }
    /// How far along the ray it meets the plane, if it does.
    std::optional<float> Cast(const Ray& ray) const;
};

}  // namespace engine
