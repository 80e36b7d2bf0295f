#pragma once

#include <vector>

#include "engine/render/effects/Ramp.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

/// A number that each particle draws for itself: `2` or `{1, 3}`.
struct Between {
    float min = 0, max = 0;

    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}
};

struct Burst {
    int count = 10;
    float time = 0;  ///< Seconds into each cycle.
};

/// Where particles start and where they head, around the emitter's `direction`.
enum class EmitterShape {
    Sphere,      ///< Within `radius`; outwards.
    Hemisphere,  ///< The half of that which faces the direction.
    Cone,        ///< On a disc of `radius`; up to `angle` off the direction.
    Circle,      ///< On a ring of `radius`; outwards in the ring's plane.
    Box,         ///< Within `boxSize`, along the object's own axes; in the direction.
};

enum class ParticleLook {
    Billboard,  ///< A square that faces the camera.
    Stretched,  ///< The same, drawn out along its motion, with u = 1 in front.
    Flat,       ///< A square that lies across the emitter's direction, such as a ring on the ground.
    Mesh,       ///< A tumbling copy of `mesh`.
};

/// Everything that makes one effect differ from another. Metres, seconds and degrees.
struct ParticleSettings {
    float duration = 1;  ///< Of one cycle.
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false;  ///< A loop starts as though it had been running for a lifetime.
    float delay = 0;
    float rate = 0;          ///< Particles a second.
    float ratePerMetre = 0;  ///< Particles for each metre that the emitter moves.
    std::vector<Burst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 direction = axis::Up;  ///< In the object's space.
    float radius = 0;
    float angle = 25;
    Vec3 boxSize{1, 1, 1};

    Between lifetime = 1;
    Between speed = 1;
    Between size = 0.2f;
    Between rotation = 0;
    Between spin = 0;  ///< Degrees a second.
    Color startColor;
    std::vector<Color> colors;  ///< If there are any, each particle takes one at random, times `startColor`.
    Ramp<float> sizeOverLife = 1.0f;
    Ramp<Color> colorOverLife = Color{};
    float gravity = 0;  ///< Metres a second squared, downwards in the world; negative floats up.
    float drag = 0;     ///< How fast speed is lost: at 1, about two thirds of it in a second.

    ParticleLook look = ParticleLook::Billboard;
    float stretch = 0.05f;  ///< A stretched particle is longer by the way it makes in this many seconds.
    MeshPtr mesh;
    bool worldSpace = true;  ///< Particles stay behind when the object moves; otherwise they ride with it.
    bool unscaledTime = false;
};

}  // namespace engine
