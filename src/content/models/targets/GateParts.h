#pragma once

#include "content/Measures.h"
#include "content/kit/Shape.h"

// A gate stands on the origin, across the road, and is read from the -z side.

namespace models {

inline constexpr float GateHeaderHeight = 0.48f;
inline constexpr float GatePaneWidth = measures::PairWidth - 0.3f;
inline constexpr float GatePaneHeight = measures::GateHeight - GateHeaderHeight;

/// Posts and header board, in white and greys for the gate's material to tint.
kit::Shape GateFrame();
/// White, and clearer towards the top.
kit::Shape GatePane();

/// Round its origin.
kit::Shape Crate(engine::Vec3 size);
kit::Shape Brick(engine::Vec3 size, engine::Color color);
kit::Shape Padlock();
kit::Shape GiftBox();

/// A hole broken into the road, painted on it with its depth as the row sees it.
kit::Shape Pit(float width, float length);
/// The striped boards and cones that stand round such a hole.
kit::Shape PitFence(float width, float length);

}  // namespace models
