/*
 * Produces seeded random numbers, and points and rotations built from them. Every draw goes
 * through `Next` and moves the one state on, so the order of calls decides the results.
 */
#include "engine/core/Random.h"

namespace engine {

Generator::Generator(uint64_t seed) : _state(seed) {
    // The low half keeps the seed's own low bits, so seeds that differ there never start from the
    // same state.
    _state = uint64_t(Next()) << 32 | uint32_t(seed);
}

// A counter with a large odd step, scrambled. The standard distributions are no use: they differ between libraries.
uint32_t Generator::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return uint32_t(bits >> 32);
}

int Generator::Range(int low, int high) {
    const int64_t span = int64_t(high) - low;
    // A draw of 0x80000000 with a span of 10 gives 5. Crossed bounds count downwards: (5, 2)
    // yields 5, 4 or 3.
    const int64_t steps = int64_t(uint64_t(Next()) * uint64_t(std::abs(span)) >> 32);
    return int(span < 0 ? low - steps : low + steps);
}

float Generator::Range(float low, float high) {
    const double t = double(Next() >> 8) / 0xFFFFFF;
    return float(low + (double(high) - low) * t);
}

Vec3 Generator::OnSphere() {
    const float y = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * Pi), ring = std::sqrt(1 - y * y);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

Vec3 Generator::InSphere() {
    const Vec3 direction = OnSphere();
    // Volume grows with the cube of the radius; without the cube root, points would crowd the
    // centre.
    return direction * std::cbrt(Value());
}

Vec2 Generator::InCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Quat Generator::Rotation() {
    const Vec3 forward = OnSphere();
    return LookRotation(forward) * Euler(0, 0, Range(0.0f, 360.0f));
}

Generator& Random::Stream() {
    static Generator stream;
    return stream;
}

}  // namespace engine
