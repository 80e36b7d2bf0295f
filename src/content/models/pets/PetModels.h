#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/kit/Shape.h"

// A pet stands about a unit tall on its origin and faces +z. It is drawn in pale tones under tints, one tint for each
// of its colour channels, so that a skin item can recolour a channel by its material alone.

namespace models {

namespace petbone {
/// The whole pet, which bobs and squashes; the others hang from it.
inline constexpr int Body = 0;
/// Wings, ears, fins or paws: whatever the pet flaps.
inline constexpr int Left = 1, Right = 2;
/// A tail, crest or flame that wags.
inline constexpr int Tail = 3;
inline constexpr int Count = 4;
}  // namespace petbone

/// How a pet looks at one evolution.
struct PetLook {
    /// One shape for each colour channel, from `Color1` on, painted pale so that the channel's tint shows.
    std::vector<kit::Shape> channels;
    /// Eyes, beaks and shine, which keep their own colours.
    kit::Shape details;
};

/// Everything that makes one pet.
struct PetModel {
    std::string_view name;
    std::vector<engine::Color> tints;  ///< The default colour of each channel.
    /// Where each bone turns from, in the pet's space.
    std::array<engine::Vec3, petbone::Count> pivots;
    engine::Vec3 mouth;  ///< Where its shots leave.
    engine::Vec3 crown;  ///< On top of its head, where hats go.
    engine::Vec3 paw;    ///< At its right side, where a weapon is held.
    engine::Vec3 back;   ///< Where a cape or pack hangs.
    float flap = 30;     ///< Degrees that its limbs swing.
    std::array<PetLook, 4> evolutions;
};

/// A roster entry's model, built when it is first asked for.
const PetModel& Pet(int index);

PetModel Bibbo();       ///< A lemon chick, round as a ball, that grows a crest and a halo.
PetModel Mossbun();     ///< A moss bunny whose ears sprout leaves and then a flower.
PetModel Glub();        ///< A bubble fish that floats in its own jelly.
PetModel Cinder();      ///< A fox kit with a flame for a tail.
PetModel Zapwing();     ///< A little storm bat with a lightning tail.
PetModel Pebblet();     ///< A round stone that grows crystals.
PetModel Puffnimbus();  ///< A cloud with a sunny face and a rainbow.

// The features that pets share.

/// Two big eyes with pupils and a glint, looking along +z from `at` (the middle between them).
kit::Shape Eyes(engine::Vec3 at, float size, float apart);
/// A smile on the face's surface.
kit::Shape Smile(engine::Vec3 at, float width);
/// Two pink blushes.
kit::Shape Cheeks(engine::Vec3 at, float size, float apart);
// What evolutions grow.

/// Two horns that rise from the head and curve out and back, their roots `apart` about `at`.
kit::Shape Horns(engine::Vec3 at, float length, float apart, engine::Color color);
/// A row of spikes from `from` to `to`, each pointing along `out` and smaller than the one before.
kit::Shape Spines(engine::Vec3 from, engine::Vec3 to, engine::Vec3 out, int count, float size, engine::Color color);
/// What only the last evolution has: a glowing gold ring on the ground about the feet, and stars floating round it.
kit::Shape Aura(float radius);

/// A pale tone that shades from a little darker at the foot, so that the tint above it still reads as a rounded body.
kit::Shape Pale(const kit::Shape& shape, float shade = 0.18f);

}  // namespace models
