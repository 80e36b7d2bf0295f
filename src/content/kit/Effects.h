#pragma once

#include "content/kit/Shape.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

// Particle presets. Each adds a child that plays whenever it is enabled, and answers with its system, whose settings
// may then be tuned. An effect is usually two or three of them on one object:
//
//     kit::Puff(root, {.color = palette::White});
//     kit::Stars(root, {.count = 5, .scale = 1.5f});

namespace kit {

struct EffectOptions {
    engine::Vec3 position;
    std::optional<engine::Color> color;  ///< The preset's own when none.
    int count = 0;                       ///< Of the burst; the preset's own when 0.
    float rate = 0;                      ///< When set, it emits so many a second for good instead of bursting.
    float scale = 1;                     ///< At 1 it suits something the size of a human.
};

/// Bright streaks, gone in a third of a second.
engine::ParticleSystem& Sparks(engine::SceneObject& parent, const EffectOptions& options = {});
/// A cartoon cloud of balls that swell and shrink.
engine::ParticleSystem& Puff(engine::SceneObject& parent, const EffectOptions& options = {});
/// Like a puff, but slow and rising.
engine::ParticleSystem& Smoke(engine::SceneObject& parent, const EffectOptions& options = {});
/// A shock ring that faces the camera. With `ParticleLook::Flat` it lies on the ground.
engine::ParticleSystem& Ring(engine::SceneObject& parent, const EffectOptions& options = {});
/// One blink of a starburst.
engine::ParticleSystem& Flash(engine::SceneObject& parent, const EffectOptions& options = {});
/// Flames that rise and turn from yellow to red.
engine::ParticleSystem& Fire(engine::SceneObject& parent, const EffectOptions& options = {});
/// Four-pointed glints that wink where they are.
engine::ParticleSystem& Twinkles(engine::SceneObject& parent, const EffectOptions& options = {});
/// Paper in party colours, thrown upwards; it flutters for up to three seconds.
engine::ParticleSystem& Confetti(engine::SceneObject& parent, const EffectOptions& options = {});
engine::ParticleSystem& Stars(engine::SceneObject& parent, const EffectOptions& options = {});
engine::ParticleSystem& Coins(engine::SceneObject& parent, const EffectOptions& options = {});
/// Tumbling copies of `piece`, modelled about one unit across, that are thrown up and fall within a second.
engine::ParticleSystem& Debris(engine::SceneObject& parent, const Shape& piece, const EffectOptions& options = {});

struct TrailOptions {
    engine::Vec3 position;
    engine::Color color;
    float width = 0.2f;
    float seconds = 0.2f;
};

/// A ribbon that tapers and fades.
engine::TrailRenderer& Trail(engine::SceneObject& parent, const TrailOptions& options = {});

}  // namespace kit
