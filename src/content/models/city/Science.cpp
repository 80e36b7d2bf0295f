#include "content/kit/Palette.h"
#include "content/models/city/CityBuildings.h"

using namespace engine;
using namespace kit;

// The laboratory, modelled about the middle of its 1.5 by 1.5 ground, its door to -z: a round hall under an
// observatory's dome. It works on the heroes' damage, fire rate and range, so its glowing bits come in three colours.

namespace models::city {
namespace {

constexpr float LabRadius = 0.4f, LabFloor = 0.06f, LabHeight = 0.42f, LabTop = LabFloor + LabHeight;
constexpr float DomeRadius = 0.42f;
constexpr Vec3 LabMiddle{0.06f, 0, 0.1f};
constexpr Color Potions[] = {Color::Hex(0xFF5C8A), Color::Hex(0x5CFF9D), Color::Hex(0x5CD6FF)};

/// A round-bellied flask with a glowing brew, standing on its origin.
Shape Flask(const CityLook& look, Color brew, float size) {
    return {
        Sphere(size, 6)
            .Move(0, size, 0)
            .Gradient(brew.Darker(0.1f), brew.Lighter(0.3f))
            .Glowing(0.5f + 0.4f * look.shine),
        Cylinder(size * 0.35f, size * 0.9f, 0, 4).Move(0, size * 2.2f, 0).Paint(palette::White.Darker(0.05f)),
        Cylinder(size * 0.42f, size * 0.25f, 0, 4).Move(0, size * 2.7f, 0).Paint(look.woodDark),
    };
}

Shape Lab(const CityLook& look) {
    const Color dome = look.shine > 0.5f ? look.roofOther : Color::Hex(0x8FD8FF);
    Shape lab = {
        Cylinder(LabRadius + 0.1f, LabFloor, 0, 10).Move(0, LabFloor / 2, 0).Paint(look.cobble),
        Cylinder(LabRadius, LabHeight, 0, 10).Move(0, LabFloor + LabHeight / 2, 0).Paint(look.wall),
        Cylinder(LabRadius + 0.015f, 0.09f, 0, 10).Move(0, LabFloor + 0.045f, 0).Paint(look.wallShade),
        Cylinder(LabRadius + 0.05f, 0.05f, 0, 10).Move(0, LabTop, 0).Paint(look.trim),
        Dome(DomeRadius, 10).Move(0, LabTop + 0.02f, 0).Gradient(dome.Darker(0.1f), dome.Lighter(0.35f)),
        // The dome's shutter, open towards the sky over the front.
        Box({0.1f, 0.34f, 0.02f})
            .Turn(45, 0, 0)
            .Move(0, LabTop + 0.02f + 0.3f, -0.3f)
            .Paint(palette::Ink.Lighter(0.1f)),
        CityDoor(look, 0.14f, 0.26f).Move(0, LabFloor, -LabRadius - 0.005f),
        Box({0.24f, 0.03f, 0.1f}).Move(0, LabFloor + 0.015f, -LabRadius - 0.07f).Paint(look.cobble.Darker(0.08f)),
    };
    // Round windows round the front half.
    const Shape porthole =
        Cylinder(0.055f, 0.02f, 0, 6).Turn(90, 0, 0).Paint(look.trim) +
        Disc(0.042f, look.window.Lighter(0.3f), look.window, 6).Turn(-90, 0, 0).Move(0, 0, -0.011f).Glowing(look.shine);
    for (const float turn : {-45.0f, 45.0f, 90.0f})
        lab += porthole.Move(0, 0.32f, -LabRadius - 0.004f).Turn(0, turn, 0);
    return lab.Move(LabMiddle);
}

/// A brass telescope out of the shutter, and a weather vane.
Shape Telescope(const CityLook& look) {
    const Color brass = palette::Gold.Darker(0.12f);
    const Vec3 eye{0, LabTop + 0.22f, -0.12f};
    const Vec3 aim = Normalized(Vec3(-0.35f, 0.8f, -0.45f));
    return Shape{
        Rod(eye, eye + aim * 0.5f, 0.045f, 8).Paint(brass),
        Rod(eye + aim * 0.48f, eye + aim * 0.56f, 0.06f, 8).Paint(brass.Darker(0.2f)),
        Rod(eye + aim * 0.1f, eye + aim * 0.14f, 0.055f, 8).Paint(look.metal),
        Disc(0.05f, look.window, look.window, 8).Toward(aim).Move(eye + aim * 0.561f).Glowing(0.4f + 0.6f * look.shine),
        Sphere(0.07f, 8).Move(eye).Paint(look.metal),
    }
        .Move(LabMiddle);
}

/// A bench of flasks before the lab, a shelf of them on the wall, and a lamp.
Shape Flasks(const CityLook& look) {
    Shape bench = {
        Box({0.34f, 0.025f, 0.14f}).Move(0, 0.14f, 0).Paint(look.wood),
        Box({0.025f, 0.13f, 0.12f}).Move(0.15f, 0.065f, 0).Pair().Paint(look.woodDark),
    };
    for (int i = 0; i < 3; ++i)
        bench += Flask(look, Potions[i], 0.04f + 0.008f * float(i % 2)).Move(-0.1f + 0.1f * float(i), 0.153f, 0);
    return {
        bench.Turn(0, 90, 0).Move(-0.6f, 0, -0.12f),
        Flask(look, Potions[1], 0.06f).Move(-0.45f, 0, -0.42f),
        Flask(look, Potions[0], 0.045f).Move(-0.3f, 0, -0.6f),
        LampPost(look, 0.34f).Move(0.35f, 0, -0.55f),
    };
}

/// A coil on a mast behind the lab, crackling, with a pipe down to the hall.
Shape Coil(const CityLook& look) {
    const Vec3 foot{0.6f, 0, 0.28f};
    Shape coil = {
        Cylinder(0.1f, 0.06f, 0, 8).Move(0, 0.03f, 0).Paint(look.stone),
        Cylinder(0.025f, 0.75f, 0, 6).Move(0, 0.4f, 0).Paint(look.metal),
        Sphere(0.08f, 10).Move(0, 0.84f, 0).Paint(Potions[2].Lighter(0.4f)).Glowing(),
    };
    for (int ring = 0; ring < 4; ++ring)
        coil += Torus(0.07f - 0.008f * float(ring), 0.016f, 8, 3)
                    .Move(0, 0.3f + 0.1f * float(ring), 0)
                    .Paint(palette::Gold);
    coil += Tube({{0, 0.15f, 0}, {-0.12f, 0.15f, -0.1f}, {-0.2f, 0.2f, -0.18f}}, 0.02f).Paint(look.metal.Darker(0.15f));
    coil += Twinkle(0.05f, Potions[2].Lighter(0.5f)).Move(0.09f, 0.93f, -0.03f);
    return coil.Move(foot);
}

/// A ring round the dome with three little worlds on it, and a star-topped spire.
Shape Orrery(const CityLook& look) {
    const Vec3 crown = LabMiddle + Vec3(0, LabTop + DomeRadius, 0);
    Shape orrery = Torus(0.56f, 0.016f, 16, 3).Paint(palette::Gold).Glowing(0.2f);
    for (int i = 0; i < 3; ++i)
        orrery += Sphere(0.045f, 8).Move(0.56f, 0, 0).Turn(0, 120 * float(i) + 20, 0).Paint(Potions[i]).Glowing(0.6f);
    return {
        orrery.Turn(18, 0, -12).Move(crown - Vec3(0, 0.18f, 0)),
        Cylinder(0.02f, 0.22f, 0, 6).Move(crown + Vec3(0, 0.1f, 0)).Paint(palette::Gold),
        Extrude(StarOutline(0.09f, 5, 0.45f), 0.04f, 0.01f)
            .Turn(0, 45, 0)
            .Move(crown + Vec3(0, 0.3f, 0))
            .Paint(palette::Gold)
            .Glowing(0.4f),
        Twinkle(0.05f, palette::White).Move(crown + Vec3(-0.3f, 0.2f, -0.2f)),
        Twinkle(0.04f, palette::White).Move(crown + Vec3(0.28f, 0.05f, -0.3f)),
        FlagPole(look, 0.5f, look.flag).Move(-0.5f, 0, 0.45f),
    };
}

}  // namespace

std::vector<Shape> ScienceLevels(const CityLook& look) {
    // Turned so that its door faces the camera, which looks at the city from its low corner.
    std::vector<Shape> levels = {Lab(look), Telescope(look), Flasks(look), Coil(look), Orrery(look)};
    for (Shape& level : levels) level = level.Turn(0, 45, 0).Move(0.75f, 0, 0.75f);
    return levels;
}

}  // namespace models::city
