/*
 * Stateless helpers for numbers, vectors, rotations, colours and simple shapes, with angles passed
 * in degrees. Degenerate input gets a defined answer: Normalized turns a vector too short to have
 * a direction into zero, and the functions that build rotations test for exactly that. Repeat
 * carries the wrapping for angles, hues and PingPong.
 */
#include "engine/core/Math.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr float Tiny = 1e-5f;

// Converting NaN or an out-of-range float to int is undefined, hence the checks. The clamp is done
// in double because float cannot hold the largest int exactly.
int ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    return int(std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A critically damped spring, solved exactly for a resting target, so two half steps end where one
// whole step does, apart from rounding. The caller must keep `velocity` between calls.
template <class T>
T Damp(T from, T to, T& velocity, float smoothSeconds, float deltaSeconds) {
    const float omega = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-omega * deltaSeconds);
    const T pull = (velocity + (from - to) * omega) * deltaSeconds;
    velocity = (velocity - pull * omega) * decay;
    return to + (from - to + pull) * decay;
}

}  // namespace

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // For -30 and 360 the floor is -1, which gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can push a tiny negative value up to `length` itself; that, like NaN, becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 5, a value of 7 gives 5 - |7 - 5| = 3, on the way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // The shorter way round: from 10 to 350 is 340 upwards, so -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns `to` itself within the last step, so callers can compare for equality.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 Normalized(Vec3 v) {
    // Dividing infinity by infinity would give NaN, so infinite components become 1 or -1 and
    // finite ones 0.
    if (glm::any(glm::isinf(v))) v = glm::sign(v) * Vec3(glm::isinf(v));
    const float length = Length(v);
    return length > Tiny ? v / length : Vec3(0);
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(Vec3 degrees) {
    // Dividing by 360 converts to radians and halves the angle in one go.
    const Vec3 half = degrees * (Pi / 360), s = glm::sin(half), c = glm::cos(half);
    // Read from the right: roll about z, then pitch about x, then yaw about y.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Horizontal length of the turned forward axis; near 0 it points straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    // Without the snap to 0, a tiny negative angle would wrap to almost 360.
    for (int i = 0; i < 3; ++i) angles[i] = std::abs(angles[i]) < 1e-6f ? 0 : Repeat(Degrees(angles[i]), 360);
    return angles;
}

Quat AngleAxis(float degrees, Vec3 about) {
    about = Normalized(about);
    return about == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), about);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `up` lies along `forward` and cannot settle the roll.
    if (right == Vec3(0)) return FromToRotation(axis::Forward, forward);
    // The middle column is computed afresh, since `up` need not be perpendicular to `forward`.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3(0) || to == Vec3(0) ? Quat() : Quat(from, to);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value makes both give the
    // smaller angle, at most 180.
    return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

// Skips the bottom row of `inner`, so it must be 0, 0, 0, 1; a projection does not fit here.
[[gnu::flatten]] Mat4 Combine(const Mat4& outer, const Mat4& inner) {
    const auto turned = [&](const Vec4& v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
    return {turned(inner[0]), turned(inner[1]), turned(inner[2]), turned(inner[3]) + outer[3]};
}

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        // Hue counts in whole turns. At hue 0 and full saturation the clamped terms are 1, 0 and
        // 0: red.
        return value * Lerp(1, Clamp01(std::abs(Repeat(hue + shift, 1) * 6 - 3) - 1), saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3)};
}

Color Color::Unpack(uint32_t bytes) {
    const auto channel = [&](int shift) { return float(bytes >> shift & 255) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

// Every vertex of the interface, the effects and the joined meshes packs its colour, so the four channels go at once
// where the processor can, with the same multiply and add as one at a time and so the same bytes.
uint32_t Color::Pack() const {
#ifdef __SSE2__
    static_assert(sizeof(Color) == 4 * sizeof(float));
    const __m128 clamped = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(&r), _mm_setzero_ps()), _mm_set1_ps(1));
    // Adding 1 to the doubled value and halving it rounds to nearest: 0.5 becomes 256, then 128.
    const __m128i doubled = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(510)), _mm_set1_ps(1)));
    const __m128i words = _mm_packs_epi32(_mm_srli_epi32(doubled, 1), _mm_setzero_si128());
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const auto byte = [](float channel) { return uint32_t(Clamp01(channel) * 510 + 1) / 2; };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
#endif
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = TransformPoint(matrix, Center()), half = Extents();
    // Absolute columns add up the furthest reach along each axis, so the result encloses the
    // turned box without visiting its eight corners.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    return {normal, glm::dot(normal, point)};
}

std::optional<float> Plane::Cast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    // A ray parallel to the plane never meets it, and dividing would blow up.
    if (std::abs(approach) < Tiny) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    // A negative distance means the plane lies behind the ray.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace engine
