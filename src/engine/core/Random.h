#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// A stream of random numbers that repeats exactly for one seed, on every machine.
class Generator {
public:
    explicit Generator(uint64_t seed = 0);

    uint32_t Next();
    /// From `low` up to but without `high`; equal bounds give that bound.
    int Range(int low, int high);
    /// Both bounds included.
    float Range(float low, float high);
    float Value() { return Range(0.0f, 1.0f); }
    Vec3 OnSphere();
    Vec3 InSphere();
    Vec2 InCircle();
    Quat Rotation();

private:
    uint64_t _state;
};

/// The game's one generator. Whatever is only for show keeps a `Generator` of its own, so as not to disturb it.
namespace Random {

Generator& Stream();
inline void Seed(uint64_t seed) {
    Stream() = Generator(seed);
}
inline int Range(int low, int high) {
    return Stream().Range(low, high);
}
inline float Range(float low, float high) {
    return Stream().Range(low, high);
}
inline float Value() {
    return Stream().Value();
}
inline Vec3 OnSphere() {
    return Stream().OnSphere();
}
inline Vec3 InSphere() {
    return Stream().InSphere();
}
inline Vec2 InCircle() {
    return Stream().InCircle();
}
inline Quat Rotation() {
    return Stream().Rotation();
}

/// One item of a `List`; an empty list is a fault.
template <class Items>
decltype(auto) Pick(Items& items) {
    return items[Range(0, int(items.size()))];
}

}  // namespace Random
}  // namespace engine
