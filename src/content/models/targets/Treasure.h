#pragma once

#include "content/kit/Shape.h"

// What waits beyond the finish line, and the pickups. All stand on the origin unless their comment says otherwise.

namespace models {

inline constexpr float TankRadius = 0.62f;
inline constexpr float TankHeight = 1.2f;

/// Upright, round its origin.
kit::Shape Coin();
kit::Shape Diamond();

/// White, for its row's colour to tint.
kit::Shape TankBody();
/// The hoops and the plate that carries the number.
kit::Shape TankTrim();

/// A chequered strip that lies across the road.
kit::Shape FinishStrip(float width);
/// The tower on the right of the line, with its flag and confetti horn.
kit::Shape FinishTower();
kit::Shape PrizePedestal();
/// Upright rays that fade outwards from the origin.
kit::Shape Sunburst(float radius, engine::Color color);

}  // namespace models
