#pragma once

#include "engine/Core.h"
#include "engine/render/effects/ParticleSystem.h"

// The pooled effects and labels that belong to no one hero or target.

namespace templates {

inline constexpr engine::Color FireColor = engine::Color::Hex(0xFF7A1F);
inline constexpr engine::Color IceColor = engine::Color::Hex(0x8FE3FF);
inline constexpr engine::Color LightningColor = engine::Color::Hex(0xFFF04D);

/// What bursts over a target that fire, ice or lightning has hit, in that order.
engine::List<engine::Ref<engine::ParticleSystem>> ElementBursts();

engine::SceneObject& BridgeCrash();
engine::SceneObject& GiftGateEffect();
/// The dust that a new building raises in the city.
engine::SceneObject& BuildingSmoke();

/// A hand's health in a city battle.
engine::SceneObject& HandHealthBar();
/// The line that floats up from the row when it loses a stat.
engine::SceneObject& FeedbackText();

}  // namespace templates
