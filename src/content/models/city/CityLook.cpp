/*
 * Holds the two town palettes and builds the small dressings that the building models share. A
 * caller fetches a palette by theme and hands it to the piece makers, which take colours, glow and
 * the dusk flag from it; the roofs, the gold heap and the twinkle take plain sizes and colours
 * instead. Each piece comes back painted in its own space, for the caller to turn and move into
 * place.
 */
#include "content/models/city/CityLook.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models::city {

// Both palettes are built on first use and live as long as the program, so the reference may be
// kept. Any theme but UmbraCity gets the sunny one.
const CityLook& LookOf(ThemeType theme) {
    static const CityLook Sunny{
        .grass = Color::Hex(0x82DC6A),
        .grassDeep = Color::Hex(0x6FCB5E),
        .earth = Color::Hex(0xC48A55),
        .rock = Color::Hex(0xA9A3C4),
        .cobble = Color::Hex(0xEADCC0),
        .wall = Color::Hex(0xFFF0D6),
        .wallShade = Color::Hex(0xF0D2A8),
        .stone = Color::Hex(0xD8C7A6),
        .roof = Color::Hex(0xEA5640),
        .roofOther = Color::Hex(0x3D86EB),
        .wood = Color::Hex(0xC98E55),
        .woodDark = Color::Hex(0x8C5A35),
        .metal = Color::Hex(0x95A2C2),
        .trim = palette::White,
        .window = Color::Hex(0x7DCFFF),
        .lamp = Color::Hex(0xFFE27A),
        .flag = palette::Bad,
        .leaf = Color::Hex(0x2FB56B),
        .shine = 0.25f,
        .roofRise = 1,
        .dusk = false,
    };
    static const CityLook Dusk{
        .grass = Color::Hex(0x3FA596),
        .grassDeep = Color::Hex(0x36938C),
        .earth = Color::Hex(0x5E4C96),
        .rock = Color::Hex(0x433A7C),
        .cobble = Color::Hex(0x9187CF),
        .wall = Color::Hex(0xA497EA),
        .wallShade = Color::Hex(0x7E6FD0),
        .stone = Color::Hex(0x6F63B8),
        .roof = Color::Hex(0x2BB7A8),
        .roofOther = Color::Hex(0x7444C9),
        .wood = Color::Hex(0x8A6396),
        .woodDark = Color::Hex(0x54406E),
        .metal = Color::Hex(0x7482B8),
        .trim = Color::Hex(0xD3CAFF),
        .window = Color::Hex(0xFFC95E),
        .lamp = Color::Hex(0x7DF3FF),
        .flag = Color::Hex(0xFF8AE2),
        .leaf = Color::Hex(0x2A8C85),
        .shine = 1,
        .roofRise = 1.3f,
        .dusk = true,
    };
    return theme == ThemeType::UmbraCity ? Dusk : Sunny;
}

// The origin is the middle of the pane. The pane lies at z -0.016, a hair before the trim box's
// face at -0.015, since on one plane the two would flicker through each other.
Shape CityWindow(const CityLook& look, float width, float height) {
    return {
        Box({width + 0.05f, height + 0.05f, 0.03f}).Paint(look.trim),
        Quad(width, height)
            .Turn(-90, 0, 0)
            .Move(0, 0, -0.016f)
            .Gradient(look.window.Lighter(0.35f), look.window)
            .Glowing(look.shine),
        Box({width + 0.09f, 0.035f, 0.06f}).Move(0, -height / 2 - 0.03f, -0.01f).Paint(look.trim),
    };
}

Shape CityDoor(const CityLook& look, float width, float height) {
    // The arc's centre lies half a width below the top, so the arch peaks exactly at `height`:
    // 0.24 by 0.36 gives a radius of 0.12 about y 0.24.
    const float shoulder = height - width / 2;
    Outline arch = {{-width / 2, 0}, {width / 2, 0}};
    for (const Vec2& point : Arc(width / 2, 0, 180, 6, {0, shoulder})) arch.push_back(point);
    // Scaled from the threshold, so the frame shows at the sides and over the top but never sinks
    // below y 0.
    const Shape frame = Extrude(arch, 0.03f).Scale(1.22f, 1.08f, 1).Paint(look.trim);
    const Color panel = look.shine > 0.5f ? look.window : look.woodDark;
    Shape door = {
        frame,
        Extrude(arch, 0.03f).Move(0, 0, -0.015f).Paint(panel).Glowing(look.shine * 0.6f),
        Sphere(0.02f, 4).Move(width * 0.28f, height * 0.42f, -0.04f).Paint(palette::Gold),
    };
    // At dusk every door has its lantern.
    if (look.dusk)
        door +=
            Sphere(0.03f, 5).Scale(1, 1.3f, 1).Move(width * 0.75f, height * 0.85f, -0.05f).Paint(look.lamp).Glowing();
    return door;
}

Shape LampPost(const CityLook& look, float height) {
    // The flame keeps a base glow, so it is seen by day too: 0.55 at a shine of 0.25, 1 at dusk.
    return {
        Cylinder(0.035f, 0.05f, 0, 4).Move(0, 0.025f, 0).Paint(look.woodDark),
        Cylinder(0.014f, height, 0, 4).Move(0, height / 2, 0).Paint(look.woodDark),
        Sphere(0.045f, 6)
            .Scale(1, 1.25f, 1)
            .Move(0, height + 0.03f, 0)
            .Paint(look.lamp)
            .Glowing(0.4f + look.shine * 0.6f),
        Cone(0.05f, 0.04f, 6).Move(0, height + 0.075f, 0).Paint(look.woodDark),
    };
}

Shape FlagPole(const CityLook& look, float height, Color cloth) {
    const Shape pennant = Extrude({{0, 0}, {0.22f, -0.06f}, {0, -0.13f}}, 0.012f).Paint(cloth);
    return {
        Cylinder(0.012f, height, 0, 5).Move(0, height / 2, 0).Paint(look.trim),
        Sphere(0.022f, 5).Move(0, height, 0).Paint(palette::Gold),
        pennant.Move(0.01f, height - 0.03f, 0),
    };
}

Shape GableRoof(float width, float depth, float height, Color tiles) {
    const float eave = 0.06f;
    // The profile spans the depth and is drawn out along the width. The turn then lays the ridge
    // along x, and has to come before the painting, which tells the two slopes apart by the sign
    // of z.
    const Shape slope = Extrude({{-depth / 2 - eave, 0}, {depth / 2 + eave, 0}, {0, height}}, width + 2 * eave, 0.015f);
    // Each side a shade apart, so the ridge reads even in flat light.
    return slope.Turn(0, 90, 0).PaintFaces([=](Vec3 at) { return at.z < 0 ? tiles : tiles.Darker(0.12f); });
}

Shape PointedRoof(float width, float height, Color tiles) {
    // A square's half diagonal is 0.707 of its side, so 0.74 leaves a slight overhang. Comparing x
    // with z splits the four sides into two pairs: -x and +z light, +x and -z dark.
    return Cone(width * 0.74f, height, 4).Turn(0, 45, 0).Faceted().PaintFaces([=](Vec3 at) {
        return at.x < at.z ? tiles : tiles.Darker(0.12f);
    });
}

Shape GoldHeap(float radius, int nuggets) {
    Shape heap = Sphere(radius, 6).Scale(1, 0.45f, 1).Paint(palette::Gold.Darker(0.08f));
    for (int i = 0; i < nuggets; ++i) {
        // Steps of the golden angle keep nuggets from lining up. They cycle through three rings at
        // 0.25, 0.55 and 0.85 of the radius, the outer ones lying lower, as the mound falls away.
        const float turn = 137.5f * float(i), out = radius * (0.25f + 0.6f * float(i % 3) / 2);
        const Shape nugget = Sphere(radius * 0.32f, 4).Scale(1, 0.75f, 1).Turn(0, 45, 0).Faceted();
        heap += nugget.Move(out, radius * 0.42f * (1 - out / radius) + 0.02f, 0)
                    .Turn(0, turn, 0)
                    .Paint(palette::Gold.Lighter(float(i % 2) * 0.25f));
    }
    return heap.Glowing(0.15f);
}

Shape Finial(const CityLook& look, float size) {
    if (!look.dusk) return Sphere(size, 8).Move(0, size, 0).Paint(palette::Gold).Glowing(0.15f);
    // The outer arc runs one way round and the bite runs back, so together they close one outline.
    // Their ends nearly meet, which makes the horns sharp.
    Outline moon = Arc(size * 1.3f, 50, 310, 6);
    const Outline bite = Arc(size * 1.05f, 290, 70, 4, {size * 0.55f, 0});
    moon.insert(moon.end(), bite.begin(), bite.end());
    return Extrude(moon, size * 0.35f).Turn(0, 45, 0).Move(0, size * 1.3f, 0).Paint(look.lamp.Lighter(0.4f)).Glowing();
}

Shape Twinkle(float size, Color color) {
    return Extrude(StarOutline(size, 4, 0.28f), size * 0.2f).Paint(color).Glowing();
}

}  // namespace models::city
