#pragma once

#include <optional>
#include <span>

#include "engine/core/Transient.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

namespace engine {

/// One live particle, in the world or in its system's object (see `ParticleSettings::worldSpace`).
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    Color startColor;
    float startSize = 0;
    float rotation = 0;
    float spin = 0;
    float lifetime = 0;
    float remainingLifetime = 0;
};

/// A particle as it is to be drawn now, in the world.
struct ShownParticle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;
    float rotation = 0;
};

/// Emits, moves and draws particles. Without a material they are soft round dots, or lit meshes. The object's scale
/// scales the effect. Deactivating it clears it. It draws random numbers of its own, so effects never alter a run.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    /// Cameras then leave it alone, and a canvas draws what `Shown` tells it.
    bool drawnByInterface = false;

    /// Starts a cycle from its beginning; a loop that is running just goes on.
    void Play(bool withChildren = true);
    /// Stops emitting; what is in the air lives on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _run.emitting; }
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const { return _run.emitting || !_run.particles.empty(); }

    std::span<Particle> Particles() { return _run.particles; }
    std::span<const Particle> Particles() const { return _run.particles; }
    ShownParticle Shown(const Particle& particle) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// What a copy of the system does not inherit.
    struct Playback {
        std::vector<Particle> particles;
        uint32_t random = 0;  ///< 0 until it is seeded.
        std::optional<Vec3> lastPosition;
        float time = 0;  ///< Into the cycle; negative during the delay.
        float owed = 0;  ///< The fraction of a particle that the rates have earned.
        bool emitting = false;
        bool fresh = false;  ///< The cycle has not been advanced yet.
    };

    const Material& DefaultMaterial() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ForSystems(bool withChildren, void (*action)(ParticleSystem&));
    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Spawn(Vec3 shift);
    size_t LikelyCount() const;
    Ray PickStart();
    Vec3 PickDirection();
    float Pick(Between range);

    Transient<Playback> _run;
};

}  // namespace engine
