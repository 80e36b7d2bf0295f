#include "content/kit/Palette.h"
#include "content/models/city/CityLook.h"
#include "content/models/city/CityModels.h"

using namespace engine;
using namespace kit;

// The ground of the town: floating squares of grass over a wedge of earth and stone, fenced along their edges, and
// the tile where the next square will come, which is what the player taps to open it.

namespace models::city {
namespace {

constexpr float Half = 2, FloorTop = 0.25f;
constexpr float Inset = 0.12f;       // Border pieces stand this far inside the edge, so that neighbours' never meet.
constexpr float EdgeLength = 3.55f;  // Leaves room for the corner pillars.

/// A floating island's slab, its top at the floor's height, and the stone that hangs below it.
Shape Slab(const CityLook& look, const Shape& top) {
    const Shape rim = Box({2 * Half, 0.2f, 2 * Half}, 0.06f).Move(0, FloorTop - 0.105f, 0).PaintFaces([&](Vec3 at) {
        return at.y > FloorTop - 0.03f ? look.grass.Darker(0.08f) : look.earth;
    });
    const Outline underside = {{0, -1.5f}, {1.1f, -1.05f}, {2.15f, -0.5f}, {2.8f, FloorTop - 0.2f}};
    const Shape stone = Lathe(underside, 4, 20).Faceted().Gradient(look.rock.Darker(0.25f), look.earth, axis::Up);
    const Shape pebble = Sphere(0.22f, 5).Scale(1, 1.6f, 1).Faceted().Paint(look.rock.Darker(0.1f));
    return {top, rim, stone, pebble.Move(1.1f, -0.95f, -0.6f), pebble.Scale(0.7f).Move(-0.5f, -1.05f, 1.1f)};
}

/// The square's grass, in cells of 0.5 a shade apart, so that the grid that buildings stand on can be seen.
Shape Lawn(const CityLook& look) {
    constexpr int Cells = 8;
    constexpr float Cell = 2 * Half / Cells;
    Shape lawn;
    for (int z = 0; z < Cells; ++z)
        for (int x = 0; x < Cells; ++x)
            lawn += Quad(Cell, Cell)
                        .Move(Cell * (float(x) + 0.5f) - Half, FloorTop, Cell * (float(z) + 0.5f) - Half)
                        .Paint((x + z) % 2 ? look.grass : look.grassDeep);
    return lawn;
}

/// Rough grass on ground that is not yet the town's, with tufts and stones.
Shape Wilds(const CityLook& look) {
    Shape wilds = Quad(2 * Half, 2 * Half).Move(0, FloorTop, 0).PaintBy([&](Vec3 at) {
        return Lerp(look.grassDeep, look.grass.Darker(0.15f), SmoothStep(Length(at) / 2.8f));
    });
    const Shape tuft = Cone(0.09f, 0.16f, 4).Faceted().Paint(look.leaf.Lighter(0.1f));
    const Shape stone = Sphere(0.12f, 5).Scale(1, 0.6f, 1).Faceted().Paint(look.rock.Lighter(0.2f));
    for (const Vec2& at :
         {Vec2(-1.5f, -1.3f), Vec2(1.3f, -1.6f), Vec2(-1.2f, 1.5f), Vec2(1.6f, 1.1f), Vec2(0.4f, 1.7f)})
        wilds += (tuft + tuft.Scale(0.8f).Move(0.09f, 0, 0.05f)).Move(at.x, FloorTop, at.y);
    for (const Vec2& at : {Vec2(-1.6f, 0.2f), Vec2(1.1f, 0.6f), Vec2(-0.6f, -1.6f)})
        wilds += stone.Move(at.x, FloorTop + 0.02f, at.y);
    return wilds;
}

/// A border piece along z, centred on the origin, standing on the floor.
Shape Border(const CityLook& look, bool dusk) {
    if (!dusk) {
        // A trimmed hedge with flowers in it.
        Shape hedge = Box({0.2f, 0.2f, EdgeLength}, 0.08f, 1)
                          .Move(0, FloorTop + 0.1f, 0)
                          .Gradient(look.leaf.Darker(0.1f), look.leaf.Lighter(0.15f));
        constexpr Color Blooms[] = {Color::Hex(0xFF6B8A), Color::Hex(0xFFE45C), palette::White};
        for (int i = 0; i < 7; ++i)
            hedge += Sphere(0.04f, 4)
                         .Move(0.03f * float(i % 2 * 2 - 1), FloorTop + 0.2f, -1.5f + 0.5f * float(i))
                         .Paint(Blooms[i % 3]);
        return hedge;
    }
    // A low wall of dusk stone with lanterns along its cap.
    Shape wall = {
        Box({0.16f, 0.16f, EdgeLength}, 0.025f).Move(0, FloorTop + 0.08f, 0).Paint(look.stone),
        Box({0.2f, 0.04f, EdgeLength + 0.02f}).Move(0, FloorTop + 0.17f, 0).Paint(look.trim.Darker(0.2f)),
    };
    for (const float z : {-1.2f, 0.0f, 1.2f}) {
        wall += Box({0.07f, 0.08f, 0.07f}).Move(0, FloorTop + 0.23f, z).Paint(look.woodDark);
        wall += Sphere(0.035f, 5).Move(0, FloorTop + 0.235f, z).Paint(look.lamp).Glowing();
    }
    return wall;
}

Shape Pillar(const CityLook& look, bool dusk) {
    Shape pillar = {
        Box({0.3f, 0.5f, 0.3f}, 0.04f).Move(0, 0.3f, 0).Paint(look.stone),
        Box({0.34f, 0.08f, 0.34f}, 0.02f).Move(0, 0.09f, 0).Paint(look.stone.Darker(0.12f)),
        Box({0.36f, 0.06f, 0.36f}, 0.02f).Move(0, 0.58f, 0).Paint(look.trim),
    };
    if (dusk) {
        pillar += Box({0.14f, 0.14f, 0.14f}, 0.03f).Move(0, 0.69f, 0).Paint(look.lamp).Glowing();
        pillar += Cone(0.14f, 0.1f, 4).Turn(0, 45, 0).Move(0, 0.76f, 0).Paint(look.woodDark);
    } else {
        pillar += Sphere(0.1f, 8).Move(0, 0.7f, 0).Paint(palette::Gold).Glowing(0.1f);
    }
    return pillar;
}

/// Two plank doors, each `width` wide, closed in the xy plane, facing -z and standing on the floor.
Shape PlankDoor(const CityLook& look, float width, float height) {
    Shape door;
    constexpr int Planks = 3;
    for (int i = 0; i < Planks; ++i)
        door += Box({width / Planks - 0.01f, height, 0.06f})
                    .Move((float(i) + 0.5f) * width / Planks, height / 2, 0)
                    .Paint(i % 2 ? look.wood : look.wood.Darker(0.08f));
    for (const float y : {0.2f, height - 0.2f})
        door += Box({width, 0.05f, 0.075f}).Move(width / 2, y, 0).Paint(look.metal.Darker(0.2f));
    return door.Move(0, FloorTop, 0);
}

/// The gate of an area still closed: stone posts, shut doors and a gold padlock.
Shape ClosedGate(const CityLook& look, bool dusk) {
    constexpr float Width = 1.3f, Height = 0.85f;
    const Shape post =
        Box({0.24f, 1.1f, 0.24f}, 0.03f).Move(0, FloorTop + 0.55f, 0).Paint(look.stone) +
        Box({0.3f, 0.06f, 0.3f}, 0.02f).Move(0, FloorTop + 1.12f, 0).Paint(look.trim) +
        Sphere(0.08f, 8).Move(0, FloorTop + 1.22f, 0).Paint(dusk ? look.lamp : palette::Gold).Glowing(dusk ? 1 : 0.1f);
    const Shape lock = {
        Box({0.2f, 0.18f, 0.06f}, 0.03f).Paint(palette::Gold),
        Torus(0.065f, 0.02f, 10, 4).Turn(90, 0, 0).Move(0, 0.1f, 0).Paint(look.metal.Lighter(0.3f)),
        Cylinder(0.022f, 0.02f, 0, 6).Turn(90, 0, 0).Move(0, 0.01f, -0.035f).Paint(palette::Ink),
    };
    const Shape sign = Extrude(Arc(0.75f, 20, 160, 8, {0, -0.55f}), 0.05f, 0.015f);
    return {
        post.Move(-Width / 2 - 0.12f, 0, 0),
        post.Move(Width / 2 + 0.12f, 0, 0),
        PlankDoor(look, Width / 2, Height).Move(-Width / 2, 0, 0),
        PlankDoor(look, Width / 2, Height).Move(0, 0, 0),
        lock.Glowing(0.25f).Move(0, FloorTop + Height / 2, -0.07f),
        sign.Move(0, FloorTop + Height + 0.36f, 0).Paint(palette::Action),
        Twinkle(0.08f, palette::White).Move(0, FloorTop + Height + 0.5f, -0.04f),
    };
}

constexpr float LastGateHalf = 0.62f, LastDoorHeight = 1.1f;

/// The grand gate out of a full town: two towers under an arch, with room between them for two doors.
Shape GrandGate(const CityLook& look) {
    const float towerX = LastGateHalf + 0.24f;
    const Shape tower = {
        Cylinder(0.26f, 1.55f, 0.03f, 10).Move(0, FloorTop + 0.775f, 0).Paint(look.stone),
        Cylinder(0.3f, 0.08f, 0, 10).Move(0, FloorTop + 1.58f, 0).Paint(look.trim),
        Cone(0.3f, 0.55f, 10).Move(0, FloorTop + 1.6f, 0).Paint(look.roof),
        FlagPole(look, 0.4f, look.flag).Move(0, FloorTop + 2.1f, 0),
        Box({0.07f, 0.16f, 0.02f}).Move(0, FloorTop + 1.2f, -0.26f).Paint(look.window).Glowing(look.shine),
    };
    // A half round of stone over the doors, with a gold star for a keystone.
    const Outline arch = Arc(LastGateHalf + 0.14f, 0, 180, 10, {0, LastDoorHeight});
    return {
        tower.Move(-towerX, 0, 0),
        tower.Move(towerX, 0, 0),
        Box({2 * towerX, 0.07f, 0.34f}, 0.02f).Move(0, FloorTop + LastDoorHeight + 0.035f, 0).Paint(look.trim),
        Extrude(arch, 0.28f, 0.03f).Move(0, FloorTop + 0.07f, 0).Paint(look.stone.Lighter(0.12f)),
        Extrude(StarOutline(0.16f, 5, 0.45f), 0.05f, 0.01f)
            .Move(0, FloorTop + LastDoorHeight + 0.42f, -0.16f)
            .Paint(palette::Gold)
            .Glowing(0.3f),
        Box({2 * LastGateHalf + 0.1f, 0.05f, 0.36f}).Move(0, FloorTop + 0.025f, 0).Paint(look.cobble),
    };
}

/// One door of the grand gate, closed, from its hinge at x 0 to x `LastGateHalf`.
Shape GrandDoor(const CityLook& look) {
    Shape door = PlankDoor(look, LastGateHalf, LastDoorHeight);
    door +=
        Sphere(0.03f, 5).Move(0.1f, 0, -0.04f).Row(3, {0.2f, 0, 0}).Move(0, FloorTop + 0.55f, 0).Paint(palette::Gold);
    door += Torus(0.05f, 0.012f, 8, 4)
                .Turn(90, 0, 0)
                .Move(LastGateHalf - 0.1f, FloorTop + 0.5f, -0.05f)
                .Paint(palette::Gold);
    return door;
}

/// From x 10 to 14 of the world, its deck level with the floors at its ends and rising a little between them.
/// Where the tile stands when it closes a full first city and becomes the passage to the second.
constexpr float PassageX = 8;

Shape Bridge(const CityLook& look, bool dusk) {
    constexpr float From = 10, To = 14, Width = 1.1f, Rise = 0.14f;
    const auto arch = [](float x) { return Rise * std::sin(Pi * InverseLerp(From, To, x)); };
    Shape deck;
    constexpr int Planks = 16;
    for (int i = 0; i < Planks; ++i) {
        const float x = From + (To - From) * (float(i) + 0.5f) / Planks;
        deck += Box({(To - From) / Planks - 0.02f, 0.06f, Width})
                    .Move(x, FloorTop - 0.03f + arch(x), 0)
                    .Paint(dusk ? look.cobble.Darker(float(i % 2) * 0.08f) : look.wood.Darker(float(i % 3) * 0.06f));
    }
    for (const float side : {-1.0f, 1.0f}) {
        Path rail;
        for (int i = 0; i <= 8; ++i) {
            const float x = From + 0.1f + (To - From - 0.2f) * float(i) / 8;
            rail.push_back({x, FloorTop + 0.26f + arch(x), side * (Width / 2 - 0.04f)});
            if (i % 2 == 0) {
                deck += Box({0.06f, 0.3f, 0.06f})
                            .Move(x, FloorTop + 0.12f + arch(x), side * (Width / 2 - 0.04f))
                            .Paint(look.woodDark);
                if (dusk && i % 4 == 0)
                    deck += Sphere(0.04f, 5)
                                .Move(x, FloorTop + 0.31f + arch(x), side * (Width / 2 - 0.04f))
                                .Paint(look.lamp)
                                .Glowing();
            }
        }
        deck += Tube(rail, 0.02f).Paint(dusk ? look.trim.Darker(0.2f) : look.wood.Lighter(0.1f));
    }
    return deck;
}

/// A corner of the dusk town across the bridge, in the world: a ledge of its ground with a house, a lamp and a tree.
Shape NextTownCorner() {
    const CityLook& dusk = LookOf(ThemeType::UmbraCity);
    const Shape ground = {
        Box({3, 0.2f, 3}, 0.06f).Move(15.5f, FloorTop - 0.1f, 0).PaintFaces([&](Vec3 at) {
            return at.y > FloorTop - 0.03f ? dusk.grass : dusk.earth;
        }),
        Lathe({{0, -1.2f}, {1.3f, -0.5f}, {2.1f, FloorTop - 0.2f}}, 4, 20)
            .Move(15.5f, 0, 0)
            .Faceted()
            .Gradient(dusk.rock.Darker(0.25f), dusk.earth),
    };
    const Shape house = {
        Box({0.8f, 0.6f, 0.7f}, 0.04f).Move(0, 0.3f, 0).Paint(dusk.wall),
        GableRoof(0.8f, 0.7f, 0.4f, dusk.roof).Move(0, 0.6f, 0),
        CityWindow(dusk, 0.16f, 0.2f).Move(-0.2f, 0.36f, -0.365f),
        CityWindow(dusk, 0.16f, 0.2f).Move(0.2f, 0.36f, -0.365f),
        CityWindow(dusk, 0.16f, 0.2f).Move(0, 0.36f, -0.415f).Turn(0, 90, 0),
        Box({0.1f, 0.25f, 0.1f}, 0.02f).Move(0.22f, 0.9f, 0.15f).Paint(dusk.stone),
    };
    const Shape tree =
        Cylinder(0.05f, 0.35f, 0, 5).Move(0, 0.175f, 0).Paint(dusk.woodDark) +
        Sphere(0.28f, 7).Scale(1, 1.2f, 1).Move(0, 0.55f, 0).Faceted().Gradient(dusk.leaf, dusk.grass.Lighter(0.2f));
    return {ground, house.Move(15.8f, FloorTop, 0.4f), LampPost(dusk, 0.45f).Move(14.5f, FloorTop, -0.75f),
            tree.Move(16.4f, FloorTop, -0.8f), Border(dusk, true).Scale(1, 1, 0.8f).Move(16.85f, 0, 0)};
}

/// A stretch of castle wall along x, centred on the origin, standing on the floor.
Shape Wall(const CityLook& look, bool dusk) {
    constexpr float Length = 2 * Half - 0.3f, Height = 0.5f;
    Shape wall = {
        Box({Length, Height, 0.24f}, 0.03f).Move(0, FloorTop + Height / 2, 0).Paint(look.stone),
        Box({Length + 0.04f, 0.1f, 0.28f}, 0.02f).Move(0, FloorTop + 0.05f, 0).Paint(look.stone.Darker(0.15f)),
        Box({Length + 0.04f, 0.05f, 0.3f}).Move(0, FloorTop + Height, 0).Paint(look.trim.Darker(0.1f)),
    };
    const Shape merlon = Box({0.2f, 0.14f, 0.24f}, 0.025f).Move(0, FloorTop + Height + 0.09f, 0).Paint(look.stone);
    for (int i = 0; i < 7; ++i) wall += merlon.Move(-1.5f + 0.5f * float(i), 0, 0);
    // Dusk walls have lit slits; sunny ones a bed of flowers at their foot.
    if (dusk)
        wall += Box({0.06f, 0.16f, 0.02f})
                    .Move(-1.25f, 0, -0.125f)
                    .Row(6, {0.5f, 0, 0})
                    .Move(0, FloorTop + 0.28f, 0)
                    .Paint(look.window)
                    .Glowing();
    else
        wall += Sphere(0.05f, 4)
                    .Move(-1.5f, 0, -0.18f)
                    .Row(13, {0.25f, 0, 0})
                    .Move(0, FloorTop + 0.04f, 0)
                    .PaintFaces([](Vec3 at) {
                        return FloorToInt(at.x * 4 + 8.5f) % 2 ? Color::Hex(0xFF6B8A) : Color::Hex(0xFFE45C);
                    });
    return wall;
}

}  // namespace

SquareModel Square(ThemeType theme) {
    const CityLook& look = LookOf(theme);
    const bool dusk = theme == ThemeType::UmbraCity;
    const Shape edge = Border(look, dusk);
    return {.floor = Slab(look, Lawn(look)),
            .leftEdge = edge.Move(-Half + Inset, 0, 0),
            .rightEdge = edge.Move(Half - Inset, 0, 0),
            .topEdge = edge.Turn(0, 90, 0).Move(0, 0, Half - Inset),
            .bottomEdge = edge.Turn(0, 90, 0).Move(0, 0, -Half + Inset),
            .pillar = Pillar(look, dusk)};
}

TileModel NewAreaTile(ThemeType theme) {
    const CityLook& look = LookOf(theme);
    const bool dusk = theme == ThemeType::UmbraCity;
    const Shape door = GrandDoor(look);
    return {.floor = Slab(look, Wilds(look)),
            .gate = ClosedGate(look, dusk),
            .lastGate = GrandGate(look),
            .doorLeft = door.Move(-LastGateHalf, 0, 0),
            .doorRight = door.Mirror().Move(LastGateHalf, 0, 0),
            .bridge = Bridge(look, dusk).Move(-PassageX, 0, 0),
            .umbraPart = NextTownCorner().Move(-PassageX, 0, 0),
            .wall = Wall(look, dusk),
            .leftHinge = {-LastGateHalf, 0, 0},
            .rightHinge = {LastGateHalf, 0, 0}};
}

}  // namespace models::city
