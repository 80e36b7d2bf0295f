#pragma once

#include "content/kit/Effects.h"

// The looks of the elements, each by its index: 0 fire, 1 ice, 2 lightning.

namespace templates {

inline constexpr int ElementCount = 3;

engine::Color ElementColor(int element);
/// Flames, glints or sparks.
engine::ParticleSystem& AddElementParticles(engine::SceneObject& parent, int element, kit::EffectOptions options);
/// A pooled flame to hang on something that burns.
engine::SceneObject& Flame();
/// Wraps a wrist, one unit across and pointing along z, in whichever element the run has.
void AddElementAura(engine::SceneObject& wrist);

}  // namespace templates
