/*
 * Emits, moves and draws the particles of one effect. Each late frame Advance moves what is in the
 * air and then lets the emitter add more, so a newborn particle is first drawn where it started.
 * World-space particles are converted once, in Spawn; the others stay in the object's space, and
 * Shown converts them whenever they are drawn. The settings are only read here, while everything
 * that changes lives in _run.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// Keeps the cycle length above zero, as RunEmitter subtracts it until the time falls within one
// cycle.
constexpr float ShortestCycle = 0.01f;
constexpr float PrewarmStep = 1.0f / 20;
/// An emitter that moves further than this in a frame was put somewhere else, and leaves nothing on the way.
constexpr float LongestStride = 8;

// The mean of the three axis lengths, as a particle has a single size: scales of 1, 2 and 3 give
// 2.
float ScaleOf(const Mat4& matrix) {
    return (Length(matrix[0]) + Length(matrix[1]) + Length(matrix[2])) / 3;
}

Vec2 OnCircle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Color SoftDotAt(Vec2 uv) {
    // Before smoothing, the value is 1 at a quarter of the picture from the centre and 0 at half,
    // which is the edge.
    return {.a = SmoothStep(2 - 4 * glm::length(uv - 0.5f))};
}

}  // namespace

const Material& ParticleSystem::DefaultMaterial() const {
    static const Material softDot{.shading = Shading::Transparent, .texture = Texture::Paint({64, 64}, SoftDotAt)};
    return settings.look == ParticleLook::Mesh ? Renderer::DefaultMaterial() : softDot;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // A pooled copy is first enabled when it is copied, which is while a level is built rather than mid-run.
    if (_run.particles.capacity() == 0) _run.particles.reserve(LikelyCount());
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
    Renderer::OnDisable();
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    // The first Advance clears fresh, so prewarming happens once for each Begin. A longest
    // lifetime of 1 takes about 20 steps.
    if (_run.fresh && settings.loop && settings.prewarm) {
        for (float time = 0; time < settings.lifetime.max; time += PrewarmStep) Advance(PrewarmStep);
    }
    Advance(settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::ForSystems(bool withChildren, void (*action)(ParticleSystem&)) {
    if (!withChildren) return action(*this);
    Object().ForTree(
        [&](SceneObject& object) {
            for (int i = 0; i < object.ComponentCount(); ++i) {
                if (auto* system = object.ComponentAt(i).As<ParticleSystem>()) action(*system);
            }
        },
        Inactive::Skip);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system._run.emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system._run.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn({});
}

// Nothing is emitted before the late step: an effect from a pool is often switched on first and placed afterwards.
void ParticleSystem::Begin() {
    // A one-shot that is still emitting starts over instead, and its particles in the air stay.
    if (_run.emitting && settings.loop) return;
    _run.emitting = _run.fresh = true;
    _run.time = -settings.delay;
    _run.owed = 0;
    // Without this, the way from where the last cycle ended would count as movement and earn
    // particles.
    _run.lastPosition.reset();
}

void ParticleSystem::Advance(float seconds) {
    _run.fresh = false;
    // Runs even when emission has stopped, so that the particles left over can finish their lives.
    MoveParticles(seconds);
    if (_run.emitting) RunEmitter(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    Vec3 fall = axis::Down * settings.gravity * seconds;
    // In the world, gravity grows with the object's scale. In the object's space, world down is
    // turned into the object's axes, and the scale follows in Shown.
    fall = settings.worldSpace ? fall * ScaleOf(Object().Matrix()) : glm::conjugate(Object().Rotation()) * fall;
    // The exponential makes the loss independent of the frame rate: a drag of 1 keeps about 0.37
    // of the speed after a second, however it is divided.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _run.particles) {
        particle.velocity = (particle.velocity + fall) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(_run.particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const Vec3 position = Position();
    // Points from the present position back to the last one. On the first step there is no last
    // one, and it is zero.
    Vec3 wayBack = std::exchange(_run.lastPosition, position).value_or(position) - position;
    if (Length(wayBack) > LongestStride) wayBack = {};

    const float duration = std::max(settings.duration, ShortestCycle);
    float from = _run.time, to = from + seconds;
    // Movement during the delay earns nothing.
    if (to < 0) wayBack = {};
    // Counts only the part of the step inside the emitting time: a one-shot of 1 second that steps
    // from 0.95 to 1.05 emits for 0.05.
    const float emittingSeconds = std::max(0.0f, (settings.loop ? to : std::min(to, duration)) - std::max(from, 0.0f));
    // The remainder carries over, so low rates still add up: a rate of 25 over 0.1 seconds owes
    // 2.5, which spawns 2 and keeps 0.5.
    _run.owed += settings.rate * emittingSeconds + settings.ratePerMetre * Length(wayBack);
    const int due = int(_run.owed);
    _run.owed -= float(due);
    // Spread along the way, so that a fast emitter leaves a stream and not clumps.
    for (int i = 0; i < std::min(due, settings.maxParticles); ++i) Spawn(wayBack * (float(i) / float(due)));

    // A long step may cross several cycles, each needing its bursts. With a duration of 1, a step
    // from 0.9 to 2.1 tests up to 2.1, then 0 to 1.1, then 0 to 0.1, so a burst at 0.05 fires
    // twice.
    for (;; from = 0, to -= duration) {
        for (const Burst& burst : settings.bursts) {
            // The start is included and the end is not, so a burst on the border between two steps
            // fires once.
            if (burst.time >= from && burst.time < to && burst.time <= duration) Emit(burst.count);
        }
        if (to < duration || !settings.loop) break;
    }
    _run.time = to;
    // A loop leaves the code above with a time below the duration and so goes on; a one-shot ends
    // here.
    _run.emitting = to < duration;
}

void ParticleSystem::Spawn(Vec3 shift) {
    // When full, new particles are dropped and the old ones are kept.
    if (int(_run.particles.size()) >= settings.maxParticles) return;
    const Ray start = PickStart();
    Particle particle{.position = start.origin,
                      .velocity = start.direction * Pick(settings.speed),
                      .spinAxis = PickDirection(),
                      .startColor = settings.startColor,
                      .startSize = Pick(settings.size),
                      .rotation = Pick(settings.rotation),
                      .spin = Pick(settings.spin),
                      .lifetime = Pick(settings.lifetime)};
    particle.remainingLifetime = particle.lifetime;
    // The remainder guards the index, as rounding can lift the highest draw to the number of
    // choices itself.
    if (const size_t choices = settings.colors.size()) {
        particle.startColor = particle.startColor * settings.colors[size_t(Pick({0, float(choices)})) % choices];
    }
    // The shift matters only here, since particles in the object's space travel with the emitter
    // anyway.
    if (settings.worldSpace) {
        const Mat4& matrix = Object().Matrix();
        particle.position = TransformPoint(matrix, particle.position) + shift;
        particle.velocity = TransformVector(matrix, particle.velocity);
        particle.startSize *= ScaleOf(matrix);
    }
    _run.particles.push_back(particle);
}

/// What a cycle has in the air at once, unless the emitter moves: room for that is made once, not in steps.
size_t ParticleSystem::LikelyCount() const {
    // A rate of 10 and a longest lifetime of 2 make 21, to which the bursts are added.
    int count = int(std::ceil(settings.rate * settings.lifetime.max)) + 1;
    for (const Burst& burst : settings.bursts) count += burst.count;
    return size_t(std::clamp(count, 1, settings.maxParticles));
}

Ray ParticleSystem::PickStart() {
    const Quat aim = LookRotation(settings.direction);
    // A random direction at right angles to the aim, shared by the cone and the circle.
    const Vec3 ahead = aim * axis::Forward, outwards = aim * Vec3(OnCircle(Pick({0, 360})), 0);
    switch (settings.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            Vec3 direction = PickDirection();
            // A direction that points away is mirrored to the facing side instead of being drawn
            // again.
            if (settings.shape == EmitterShape::Hemisphere) direction *= Sign(glm::dot(direction, ahead));
            // The cube root fills the volume evenly: an eighth of the draws fall within half the
            // radius, which holds an eighth of the volume.
            return {direction * (settings.radius * std::cbrt(Pick({0, 1}))), direction};
        }
        case EmitterShape::Cone: {
            // The square root fills the disc evenly. The same spread sets the tilt, so particles
            // at the centre go straight and those at the rim lean by the full angle.
            const float spread = std::sqrt(Pick({0, 1}));
            const Vec2 tilt = OnCircle(settings.angle * spread);
            return {outwards * (settings.radius * spread), ahead * tilt.x + outwards * tilt.y};
        }
        case EmitterShape::Circle: return {outwards * settings.radius, outwards};
        case EmitterShape::Box: break;
    }
    constexpr Between Across{-0.5f, 0.5f};
    return {settings.boxSize * Vec3{Pick(Across), Pick(Across), Pick(Across)}, ahead};
}

Vec3 ParticleSystem::PickDirection() {
    // An even height along the axis with an even angle around it covers the sphere evenly; picking
    // two angles would crowd the poles.
    const float z = Pick({-1, 1});
    return {OnCircle(Pick({0, 360})) * std::sqrt(1 - z * z), z};
}

float ParticleSystem::Pick(Between range) {
    // A counter through an integer hash: four bytes of state, and neighbouring seeds have nothing in common.
    if (_run.random == 0) _run.random = Use<Graphics>().NextEffectSeed() << 16;
    // The step is odd, so the counter passes through all 32-bit values before it repeats. Should
    // it land on 0, the next draw seeds it again.
    uint32_t bits = _run.random += 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x85EBCA6B;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35;
    // The upper 24 bits fit a float exactly, which makes the fraction run from 0 to just under 1.
    return LerpUnclamped(range.min, range.max, float(bits >> 8) / (1 << 24));
}

ShownParticle ParticleSystem::Shown(const Particle& particle) const {
    // Runs from 0 at birth to 1 at death: with 0.5 left of a lifetime of 2 it is 0.75.
    const float age = InverseLerp(particle.lifetime, 0, particle.remainingLifetime);
    ShownParticle shown{particle.position, particle.velocity, particle.startColor * settings.colorOverLife.At(age),
                        particle.startSize * settings.sizeOverLife.At(age), particle.rotation};
    if (!settings.worldSpace) {
        const Mat4& matrix = Object().Matrix();
        shown.position = TransformPoint(matrix, shown.position);
        shown.velocity = TransformVector(matrix, shown.velocity);
        shown.size *= ScaleOf(matrix);
    }
    return shown;
}

Bounds ParticleSystem::WorldBounds() const {
    if (_run.particles.empty()) return {Position(), Position()};
    const float reach = settings.look == ParticleLook::Mesh && settings.mesh ? settings.mesh->reach : 1;
    // Takes the largest size of the whole life and, below, the full speed, so neither age nor
    // camera is needed for a box that suits every moment.
    const float growth = 2 * reach * settings.sizeOverLife.Largest();
    const float stretch = settings.look == ParticleLook::Stretched ? settings.stretch : 0;
    // An inside-out box, which takes the shape of the first particle included.
    Bounds bounds{Vec3(Infinity), Vec3(-Infinity)};
    for (const Particle& particle : _run.particles) {
        const float size = particle.startSize * growth + Length(particle.velocity) * stretch;
        bounds.Include(Bounds::Around(particle.position, Vec3(size)));
    }
    return settings.worldSpace ? bounds : bounds.Transformed(Object().Matrix());
}

void ParticleSystem::Submit(DrawList& list) const {
    if (drawnByInterface || _run.particles.empty()) return;
    const View& view = list.CurrentView();
    const bool flat = settings.look == ParticleLook::Flat;
    const Quat plane = flat ? Object().Rotation() * LookRotation(-settings.direction) : Quat{};
    const Vec3 right = flat ? plane * axis::Right : view.right, up = flat ? plane * axis::Up : view.up;

    for (const Particle& particle : _run.particles) {
        const auto [position, velocity, color, size, rotation] = Shown(particle);
        if (settings.look == ParticleLook::Mesh) {
            const Mat4 matrix = Compose(position, AngleAxis(rotation, particle.spinAxis), Vec3(size));
            list.AddMesh(settings.mesh, {.matrix = matrix, .tint = color, .isEffect = true});
            continue;
        }
        const Vec2 turn = OnCircle(rotation);
        // Both axes turn together and stay at right angles: at 90 degrees U runs along up and V
        // along minus right.
        Vec3 alongU = right * turn.x + up * turn.y, alongV = up * turn.x - right * turn.y;
        float length = size;
        if (settings.look == ParticleLook::Stretched) {
            // Only the motion across the line of sight can show.
            const Vec3 sight = view.lens.orthographic ? view.forward : Normalized(position - view.position);
            const Vec3 across = velocity - sight * glm::dot(velocity, sight);
            // A particle that moves straight along the line of sight has no heading, and keeps the
            // turned square from above.
            if (const Vec3 heading = Normalized(across); heading != Vec3(0)) {
                alongU = heading;
                alongV = glm::cross(sight, heading);
                length += Length(across) * settings.stretch;
            }
        }
        list.AddQuad(position, alongU * (length / 2), alongV * (size / 2), color);
    }
}

}  // namespace engine
