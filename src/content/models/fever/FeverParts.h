#pragma once

#include <array>

#include "content/kit/Shape.h"

namespace models {

inline constexpr engine::Color FeverPink = engine::Color::Hex(0xFF4FC3);
inline constexpr engine::Color FeverViolet = engine::Color::Hex(0x6A35D9);  ///< Of all the machinery.
/// Whatever wears these three together is fuel for the fever.
inline constexpr std::array FuelColors{FeverPink, engine::Color::Hex(0xFFC933), engine::Color::Hex(0x2FE0F0)};

/// About a metre long, and flying along z.
kit::Shape FeverRocket(engine::Color hull, engine::Color trim);
/// The jet behind it.
kit::Shape RocketFlame(engine::Color color);

// These stand on the origin.

/// The plinth under a block of fuel, with room for a name on its front.
kit::Shape FuelPlinth(float width, float height);
/// An arch over the belt, with a mouth that faces the oncoming cubes.
kit::Shape FuelIntake(float width, float height);
/// The posts and top rim of a glass tank.
kit::Shape TankFrame(float width, float height);

// What each element wraps round something one unit across that points along z.

kit::Shape FlameWreath(engine::Color color);
kit::Shape IceCrust(engine::Color color);
kit::Shape LightningArcs(engine::Color color);

}  // namespace models
