#include "content/kit/Palette.h"
#include "content/models/city/CityBuildings.h"

using namespace engine;
using namespace kit;

// The two mines, each modelled about the middle of its 1.5 by 1.5 ground with its mouth to -z: a hill with a timbered
// tunnel, rails and a cart before it. The gold mine's cart is heaped with gold, the diamond mine's hill is split by
// cyan gems; each level adds to the workings until the hill is crowned.

namespace models::city {
namespace {

constexpr Color Cyan = Color::Hex(0x5FF0FF), CyanDeep = Color::Hex(0x22B5E8);
constexpr float MouthZ = -0.33f, HillRadius = 0.48f, HillZ = 0.2f;
/// Both mines are turned to face the camera, which looks at the city from its low corner.
constexpr float Facing = 45;

Color GoldRock(const CityLook& look) {
    return Lerp(look.rock, Color::Hex(0xC98F5A), 0.55f);
}

Color GemRock(const CityLook& look) {
    return Lerp(look.rock, Color::Hex(0x6A78E0), 0.55f);
}

/// A faceted hill whose foot fills most of the ground, with boulders at its foot. The tunnel's mouth stands before it.
Shape Hill(Color rock, float radius, float height, int seed) {
    const Shape boulder = Sphere(0.1f, 5).Scale(1, 0.8f, 1).Faceted().Paint(rock.Lighter(0.1f));
    const Shape boulders =
        boulder.Move(-radius * 0.95f, 0.03f, -0.05f) + boulder.Scale(0.75f).Move(radius, 0.02f, 0.1f);
    return boulders + Sphere(radius, 9)
                          .Scale(1.15f, height / radius, 1)
                          .Warp([=](Vec3 at) {
                              const float bump =
                                  1 + 0.07f * std::sin(at.x * 9 + float(seed)) * std::cos(at.z * 7 - float(seed));
                              return Vec3(at.x * bump, std::max(at.y, 0.0f) * bump, at.z * bump);
                          })
                          .Faceted()
                          .Gradient(rock.Darker(0.18f), rock.Lighter(0.18f));
}

/// A timber frame round a dark opening, upright facing -z, standing on the origin.
Shape TunnelMouth(const CityLook& look, float width, float height) {
    const Shape post = Box({0.07f, height, 0.07f}).Move(width / 2, height / 2, 0).Paint(look.woodDark);
    return {
        Box({width, height, 0.1f}, 0.02f).Move(0, height / 2, 0.04f).Paint(palette::Ink.Lighter(0.05f)),
        post.Pair(),
        Box({width + 0.18f, 0.08f, 0.09f}).Move(0, height + 0.03f, 0).Paint(look.wood),
        Sphere(0.035f, 6)
            .Scale(1, 1.3f, 1)
            .Move(0, height - 0.05f, -0.05f)
            .Paint(look.lamp)
            .Glowing(0.4f + 0.6f * look.shine),
    };
}

/// Two rails on sleepers along z, from `from` to `to`.
Shape Rails(const CityLook& look, float from, float to) {
    const float length = to - from;
    Shape track = Box({0.018f, 0.018f, length}).Move(0.07f, 0.015f, 0).Pair().Paint(look.metal);
    const int sleepers = std::max(2, RoundToInt(length / 0.12f));
    track += Box({0.2f, 0.012f, 0.04f})
                 .Move(0, 0.006f, -length / 2 + 0.04f)
                 .Row(sleepers, {0, 0, (length - 0.08f) / float(sleepers - 1)})
                 .Paint(look.woodDark);
    return track.Move(0, 0, (from + to) / 2);
}

/// A mine cart on the rails, with what it carries.
Shape Cart(const CityLook& look, const Shape& load) {
    const Shape wheel = Cylinder(0.035f, 0.02f, 0, 5).Turn(0, 0, 90).Paint(palette::Ink.Lighter(0.2f));
    return {
        Box({0.18f, 0.1f, 0.24f}, 0.02f).Move(0, 0.09f, 0).Paint(look.metal),
        Box({0.21f, 0.025f, 0.27f}).Move(0, 0.14f, 0).Paint(look.metal.Darker(0.2f)),
        wheel.Move(0.08f, 0.04f, 0.08f).Pair(),
        wheel.Move(0.08f, 0.04f, -0.08f).Pair(),
        load.Move(0, 0.14f, 0),
    };
}

Shape GemCluster(float size, int count, int seed) {
    Shape cluster;
    for (int i = 0; i < count; ++i) {
        const float lean = 12 + 9 * float((i + seed) % 3), turn = 360 * float(i) / float(count) + 40 * float(seed);
        const float height = size * (1 - 0.14f * float((i * 7 + seed) % 4));
        const Color color = i % 2 ? Cyan : Lerp(Cyan, CyanDeep, 0.55f);
        cluster += Crystal(height * 0.22f, height, 5).Move(0, height * 0.42f, 0).Turn(lean, turn, 0).Paint(color);
    }
    cluster += Crystal(size * 0.28f, size * 1.25f, 5).Move(0, size * 0.55f, 0).Paint(Cyan.Lighter(0.3f));
    return cluster.Glowing(0.35f);
}

// The gold mine.

// Turned to face the camera, a mine's ground is a diamond in its own space: |x| + |z| may reach 1.06, so its track
// runs far out to the front while the sides stay close.

constexpr float TrackEnd = -0.9f;

Shape GoldMouth(const CityLook& look) {
    Shape mine = {
        Hill(GoldRock(look), HillRadius, 0.46f, 1).Move(0.04f, 0, HillZ),
        TunnelMouth(look, 0.34f, 0.32f).Move(0, 0, MouthZ),
        Rails(look, TrackEnd, MouthZ - 0.02f),
        Cart(look, GoldHeap(0.1f, 6)).Move(0, 0, -0.6f),
    };
    for (const Vec3& vein : {Vec3(-0.36f, 0.2f, 0.02f), Vec3(0.28f, 0.3f, -0.08f), Vec3(-0.12f, 0.43f, 0.14f)})
        mine += Crystal(0.035f, 0.11f, 4).Turn(30, vein.x * 200, 0).Move(vein).Paint(palette::Gold).Glowing(0.3f);
    return mine;
}

/// A winch on a frame by the tunnel, its rope into the mouth, and a pick against the hill.
Shape Winch(const CityLook& look) {
    const Vec3 at{-0.44f, 0, -0.14f};
    const Shape leg = Rod({0, 0, -0.06f}, {0, 0.26f, 0}, 0.014f, 4).Paint(look.woodDark);
    const Shape pick =
        Rod({0, 0, 0}, {0, 0.2f, 0}, 0.01f, 4).Paint(look.wood) +
        Tube(Curve({{-0.07f, 0.17f, 0}, {0, 0.21f, 0}, {0.07f, 0.17f, 0}}, 2), 0.012f, 0.006f, 4).Paint(look.metal);
    const Shape winch = {
        (leg + leg.Scale(1, 1, -1)).Move(0.09f, 0, 0).Pair(),
        Cylinder(0.05f, 0.2f, 0, 8).Turn(0, 0, 90).Move(0, 0.24f, 0).Paint(look.wood.Lighter(0.1f)),
        Torus(0.05f, 0.012f, 8, 4).Turn(0, 0, 90).Move(0, 0.24f, 0).Paint(look.woodDark.Lighter(0.2f)),
        Box({0.015f, 0.12f, 0.015f}).Move(0.11f, 0.2f, -0.03f).Paint(look.metal),
    };
    return {
        winch.Move(at),
        Rod(at + Vec3(0, 0.19f, 0), {-0.14f, 0.33f, MouthZ}, 0.006f, 3).Paint(look.wood.Lighter(0.4f)),
        pick.Turn(0, 0, -20).Move(0.26f, 0, -0.3f),
    };
}

/// A second track off to the side with another cart, a heap of gold and lamps along the line.
Shape Sidings(const CityLook& look) {
    return {
        Rails(look, -0.45f, 0.02f).Move(0.44f, 0, 0), Cart(look, GoldHeap(0.1f, 6)).Move(0.44f, 0, -0.26f),
        GoldHeap(0.14f, 8).Move(-0.3f, 0, -0.56f),    LampPost(look, 0.32f).Move(-0.2f, 0, -0.78f),
        LampPost(look, 0.32f).Move(0.22f, 0, -0.76f),
    };
}

/// A headframe on the hill, with its wheel and a roof.
Shape Headframe(const CityLook& look) {
    constexpr float Base = 0.38f, Height = 0.55f;
    const Vec3 at{0.12f, 0, 0.32f};
    Shape frame;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        frame += Rod({corner.x * 0.13f, Base - 0.1f, corner.y * 0.13f},
                     {corner.x * 0.07f, Base + Height, corner.y * 0.07f}, 0.016f, 4);
    frame = frame.Paint(look.woodDark);
    frame += Box({0.2f, 0.03f, 0.2f}).Move(0, Base + 0.25f, 0).Paint(look.wood);
    const Shape wheel = Torus(0.1f, 0.014f, 10, 3).Turn(90, 0, 0) + Box({0.2f, 0.014f, 0.01f}) +
                        Box({0.2f, 0.014f, 0.01f}).Turn(0, 0, 90);
    frame += wheel.Turn(0, 45, 0).Move(0, Base + Height + 0.04f, 0).Paint(look.metal);
    frame += GableRoof(0.24f, 0.2f, 0.12f * look.roofRise, look.roof).Move(0, Base + Height + 0.16f, 0);
    return frame.Move(at);
}

/// Gold spills from the hill, a coin sign stands by the track, a gold flag flies and everything sparkles.
Shape GoldRush(const CityLook& look) {
    const Shape coin = Cylinder(0.1f, 0.025f, 0, 10).Turn(90, 0, 0).Paint(palette::Gold).Glowing(0.2f) +
                       Extrude(StarOutline(0.055f, 5, 0.45f), 0.035f).Paint(palette::Gold.Lighter(0.4f)).Glowing(0.3f);
    return {
        GoldHeap(0.2f, 10).Move(0.32f, 0.04f, -0.08f),
        GoldHeap(0.13f, 6).Move(-0.5f, 0, 0.28f),
        Rod({0, 0, 0}, {0, 0.36f, 0}, 0.014f, 4).Move(-0.56f, 0, -0.3f).Paint(look.woodDark),
        coin.Move(-0.56f, 0.44f, -0.3f),
        Twinkle(0.06f, palette::White).Move(0.42f, 0.34f, -0.12f),
        Twinkle(0.05f, palette::White).Move(-0.3f, 0.3f, -0.52f),
        Twinkle(0.045f, palette::White).Move(0.1f, 0.28f, -0.62f),
        FlagPole(look, 0.34f, palette::Gold).Move(0.12f, 0.38f + 0.55f + 0.16f + 0.12f * look.roofRise, 0.32f),
    };
}

// The diamond mine.

Shape GemCave(const CityLook& look) {
    return {
        Hill(GemRock(look), HillRadius, 0.46f, 4).Move(0, 0, HillZ),
        TunnelMouth(look, 0.34f, 0.3f).Move(0, 0, MouthZ),
        GemCluster(0.14f, 3, 0).Turn(-30, 0, 0).Move(-0.3f, 0.18f, -0.06f),
        GemCluster(0.12f, 3, 1).Turn(-20, 0, 20).Move(0.34f, 0.2f, 0.0f),
        Rails(look, TrackEnd, MouthZ - 0.02f),
        Cart(look, GemCluster(0.07f, 4, 2).Move(0, 0.01f, 0)).Move(0, 0, -0.6f),
    };
}

Shape CrystalCrest(const CityLook&) {
    return {GemCluster(0.26f, 5, 3).Move(-0.06f, 0.36f, 0.28f), GemCluster(0.16f, 4, 1).Move(0.3f, 0.24f, 0.42f)};
}

/// A timber gallery along the side, lamps and a crate of cut gems.
Shape Workings(const CityLook& look) {
    const Shape post = Box({0.035f, 0.3f, 0.035f}).Move(0, 0.15f, 0).Paint(look.woodDark);
    return {
        post.Move(-0.6f, 0, -0.2f),
        post.Move(-0.6f, 0, 0.2f),
        Box({0.16f, 0.03f, 0.5f}).Move(-0.56f, 0.3f, 0).Paint(look.wood),
        Rod({-0.6f, 0.02f, -0.2f}, {-0.6f, 0.29f, 0.2f}, 0.01f, 4).Paint(look.woodDark),
        Box({0.16f, 0.1f, 0.13f}).Move(-0.34f, 0.05f, -0.52f).Paint(look.wood),
        GemCluster(0.07f, 3, 5).Move(-0.34f, 0.09f, -0.52f),
        LampPost(look, 0.32f).Move(-0.2f, 0, -0.78f),
        LampPost(look, 0.32f).Move(0.22f, 0, -0.76f),
    };
}

/// A drill on a frame at the side of the hill, boring for more.
Shape Drill(const CityLook& look) {
    const Vec3 at{0.44f, 0, -0.28f};
    return Shape{
        Box({0.22f, 0.06f, 0.22f}).Move(0, 0.03f, 0).Paint(look.stone),
        Rod({-0.08f, 0.06f, -0.08f}, {0, 0.56f, 0}, 0.015f, 4).Paint(look.metal),
        Rod({0.08f, 0.06f, -0.08f}, {0, 0.56f, 0}, 0.015f, 4).Paint(look.metal),
        Rod({0, 0.06f, 0.1f}, {0, 0.56f, 0}, 0.015f, 4).Paint(look.metal),
        Box({0.1f, 0.12f, 0.1f}, 0.02f).Move(0, 0.44f, 0).Paint(palette::Action),
        Spike({0, 0.4f, 0}, {0, 0.08f, 0}, 0.04f, 6).Faceted().Paint(look.metal.Lighter(0.3f)),
        Sphere(0.025f, 5).Move(0, 0.56f, 0).Paint(palette::Bad).Glowing(0.8f),
    }
        .Move(at);
}

/// A great cut gem over the hill, shining in a gold ring, with smaller ones round it.
Shape GreatGem(const CityLook&) {
    const Shape gem = Gem(0.2f, 0.3f, 8).Turn(180, 0, 0).Gradient(CyanDeep, Cyan.Lighter(0.5f)).Glowing(0.6f);
    return {
        gem.Move(-0.06f, 0.95f, 0.28f),
        Torus(0.27f, 0.018f, 12, 3).Turn(70, 0, 20).Move(-0.06f, 0.95f, 0.28f).Paint(palette::Gold).Glowing(0.2f),
        Twinkle(0.07f, palette::White).Move(-0.34f, 1.1f, 0.2f),
        Twinkle(0.05f, palette::White).Move(0.24f, 0.78f, 0.1f),
        GemCluster(0.12f, 3, 2).Move(0.46f, 0, 0.3f),
        GemCluster(0.1f, 3, 4).Move(-0.5f, 0, 0.3f),
    };
}

}  // namespace

std::vector<Shape> GoldMineLevels(const CityLook& look) {
    std::vector<Shape> levels = {GoldMouth(look), Winch(look), Sidings(look), Headframe(look), GoldRush(look)};
    for (Shape& level : levels) level = level.Turn(0, Facing, 0).Move(0.75f, 0, 0.75f);
    return levels;
}

std::vector<Shape> DiamondMineLevels(const CityLook& look) {
    std::vector<Shape> levels = {GemCave(look), CrystalCrest(look), Workings(look), Drill(look), GreatGem(look)};
    for (Shape& level : levels) level = level.Turn(0, Facing, 0).Move(0.75f, 0, 0.75f);
    return levels;
}

}  // namespace models::city
