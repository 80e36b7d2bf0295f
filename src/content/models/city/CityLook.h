#pragma once

#include "content/kit/Shape.h"
#include "game/city/PlacementData.h"

// What the city's two towns share: a set of colours for each, and the small pieces that every building is dressed
// with. The first town is sunny and warm; the second is the same toy town at dusk, violet and teal, lit from inside.

namespace models::city {

/// One town's colours. Glow is 0 by day; at dusk windows, lanterns and gems shine by themselves.
struct CityLook {
    engine::Color grass, grassDeep;  ///< Ground, and its other cells.
    engine::Color earth, rock;       ///< The rim under a floor, and the island's stone below it.
    engine::Color cobble;            ///< Paths, plinths and steps.
    engine::Color wall, wallShade;   ///< Plaster, and its lower courses.
    engine::Color stone;             ///< Dressed stone: corners, pillars, arches.
    engine::Color roof, roofOther;   ///< The two tile colours, so that neighbours differ.
    engine::Color wood, woodDark;
    engine::Color metal;
    engine::Color trim;    ///< Frames, sills and cornices.
    engine::Color window;  ///< A pane; at dusk a lit one.
    engine::Color lamp;    ///< The flame of a lantern.
    engine::Color flag;
    engine::Color leaf;
    float shine;     ///< How much windows and lamps shine by themselves.
    float roofRise;  ///< Dusk roofs are steeper, for a skyline of points.
    bool dusk;
};

const CityLook& LookOf(ThemeType theme);

/// Upright in the xy plane, facing -z: a pane with a frame and a sill.
kit::Shape CityWindow(const CityLook& look, float width, float height);
/// Upright in the xy plane, facing -z, standing on y 0: a round-topped door with a frame.
kit::Shape CityDoor(const CityLook& look, float width, float height);
/// A lantern on a post, standing on its origin.
kit::Shape LampPost(const CityLook& look, float height);
/// A pole with a pennant that flies towards +x, standing on its origin.
kit::Shape FlagPole(const CityLook& look, float height, engine::Color cloth);
/// A pitched roof whose ridge runs along x, standing on its origin: `width` along x, `depth` along z.
kit::Shape GableRoof(float width, float depth, float height, engine::Color tiles);
/// A four-sided roof coming to a point, standing on its origin.
kit::Shape PointedRoof(float width, float height, engine::Color tiles);
/// A heap of gold nuggets on its origin.
kit::Shape GoldHeap(float radius, int nuggets);
/// What tops a spire, standing on its origin: a gold ball by day, a glowing crescent moon at dusk.
kit::Shape Finial(const CityLook& look, float size);
/// A little four-pointed sparkle, upright.
kit::Shape Twinkle(float size, engine::Color color);

}  // namespace models::city
