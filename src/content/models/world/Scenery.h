#pragma once

#include <random>
#include <vector>

#include "content/kit/Shape.h"

// What passes by on both sides of the road. It comes in stretches that start at z 0 and are laid end to end in a
// loop. Heights are the world's own: the road runs at y 1, high above the ground.

namespace models {

inline constexpr float StretchLength = 30;
inline constexpr int StretchCount = 4;

/// The colours of a theme's scenery.
struct SceneryColors {
    engine::Color ground;  ///< The sea, or the mist that the towers stand in.
    engine::Color haze;    ///< The horizon and the fog.
    engine::Color accent;  ///< Windows and lights; at sea, the shallows.
    std::vector<engine::Color> walls;
};

/// Chance for modelling. It is not the game's generator, so scenery is the same in every run and changes no level.
class Dice {
public:
    explicit Dice(int seed) : _source(uint32_t(seed)) {}

    float Between(float low, float high) { return engine::Lerp(low, high, float(_source() % 4096) / 4095); }
    int Below(int count) { return int(_source() % uint32_t(count)); }
    engine::Color Among(const std::vector<engine::Color>& colors) { return colors[size_t(Below(int(colors.size())))]; }

private:
    std::mt19937 _source;
};

/// One kind of landscape.
struct Scenery {
    float groundY;
    kit::Shape (*stretch)(const SceneryColors& colors, int index);
    /// Silhouettes and clouds beyond the fog, which travel with the camera and so never come nearer.
    kit::Shape (*horizon)(const SceneryColors& colors);
};

extern const Scenery Islands, NeonCity, GlassCity, OldTown;

/// How far ahead of the row the horizon stands.
inline constexpr float HorizonZ = 110;

// Shared between landscapes.

/// About 4 wide, flat below.
kit::Shape Cloud(Dice& dice, engine::Color lit, engine::Color shade);
kit::Shape HorizonClouds(engine::Color lit, engine::Color shade);
/// Paints the sides of a lathed shape white and `color` in turn.
kit::Shape Gores(const kit::Shape& round, int sides, engine::Color color);
/// About 4 tall, with its basket at the origin.
kit::Shape Balloon(engine::Color color);

}  // namespace models
