#pragma once

#include "content/kit/Shape.h"

// The thieves' pickup truck. It stands on the origin and faces along z.

namespace models {

inline constexpr float TruckWidth = 1.5f, TruckLength = 2.7f;
inline constexpr float TruckBedY = 0.62f;
inline constexpr float TruckWheelRadius = 0.33f, TruckAxleZ = 0.82f;

/// Without its wheels. The tailgate is left plain, for a number.
kit::Shape TruckBody(engine::Color paint);
/// Both wheels, round the x axis.
kit::Shape TruckAxle();
/// What is left after the blast; the bed is still there to sit on.
kit::Shape TruckWreck();
/// Lies flat, round its origin.
kit::Shape TruckWheel();

}  // namespace models
