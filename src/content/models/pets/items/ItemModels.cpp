/*
 * Builds the models of what pets wear and of the treasure chest, and finds a worn item's model by
 * its name. Each item has a small builder that works about its slot's point, and `Looks` ties item
 * names to those builders. The first call to `PetItemModel` runs them all and keeps the shapes;
 * later calls just search. The chest comes in separate pieces whose sizes have to agree, since the
 * lid is placed at `ChestHinge` and turned there.
 */
#include "content/models/pets/items/ItemModels.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Wood = Color::Hex(0xB86A30), DarkWood = Color::Hex(0x7A3E18), Steel = Color::Hex(0xC8D4E8);
constexpr Color Ice = Color::Hex(0x9CE8FF), Leaf = Color::Hex(0x46C83C), Brick = Color::Hex(0xD2563A);
constexpr Color Candy = Color::Hex(0xFF74B8), Night = Color::Hex(0x2A1E78), Lava = Color::Hex(0xFF5E1E);
constexpr Color Cloth = Color::Hex(0xE83C50), Bone = Color::Hex(0xF4EEDC);

// Weapons, held at the grip and pointing along +z.

Shape Blade(float length, Color metal, Color hilt) {
    // The blade is lifted by half its length plus 0.06, so its foot stays at 0.06 for any length,
    // just inside the guard, which ends at 0.065. The grip is centred on the origin, where the paw
    // holds it.
    return Box({0.05f, length, 0.02f}, 0.01f).Move(0, length / 2 + 0.06f, 0).Paint(metal) +
           Box({0.16f, 0.03f, 0.05f}, 0.012f).Move(0, 0.05f, 0).Paint(hilt) +
           Cylinder(0.022f, 0.1f).Paint(hilt.Darker(0.3f));
}

// A quarter turn about x takes +y to +z, so weapons can be modelled standing up and still point
// forward.
Shape Pointing(const Shape& upright) {
    return upright.Turn(90, 0, 0);
}

Shape StickSword() {
    return Pointing(Blade(0.34f, Wood, DarkWood));
}

Shape PeaShooter() {
    return Pointing(Cylinder(0.045f, 0.3f, 0.01f).Move(0, 0.15f, 0).Paint(Leaf) +
                    Torus(0.05f, 0.018f).Move(0, 0.3f, 0).Paint(Leaf.Darker(0.25f)) +
                    Sphere(0.04f).Move(0, 0.02f, 0).Paint(Leaf.Darker(0.4f)));
}

Shape BoneClub() {
    return Pointing(Limb({0, 0, 0}, {0, 0.32f, 0}, 0.025f, 0.05f).Paint(Bone) +
                    Sphere(0.055f).Move(0.035f, 0.34f, 0).Paint(Bone) +
                    Sphere(0.055f).Move(-0.035f, 0.34f, 0).Paint(Bone));
}

// Modelled along +z from the start, so it skips `Pointing` and turns the barrel alone. The handle
// hangs below the origin.
Shape WaterBlaster() {
    return Box({0.1f, 0.1f, 0.3f}, 0.04f).Move(0, 0.02f, 0.1f).Paint(palette::Sky) +
           Cylinder(0.03f, 0.14f).Turn(90, 0, 0).Move(0, 0.03f, 0.3f).Paint(palette::Action) +
           Sphere(0.07f).Move(0, 0.1f, 0.02f).Paint(Color::Hex(0x2E7BE8)) +
           Box({0.05f, 0.12f, 0.06f}, 0.02f).Move(0, -0.06f, 0).Paint(palette::Action.Darker(0.2f));
}

Shape StarWand() {
    return Pointing(Cylinder(0.018f, 0.3f).Move(0, 0.15f, 0).Paint(Color::Hex(0x8A4CE0)) +
                    Star(0.09f, 0.035f).Turn(90, 0, 0).Move(0, 0.36f, 0).Paint(palette::Gold).Glowing(0.5f));
}

Shape FrostAxe() {
    // The head grows to one side, from x = 0 outwards. Its root is moved by 0.01, which is less
    // than the handle's radius of 0.022, so it stays buried in the wood.
    const Outline head = {{0, -0.08f}, {0.14f, -0.12f}, {0.17f, 0}, {0.14f, 0.12f}, {0, 0.08f}};
    return Pointing(Cylinder(0.022f, 0.34f).Move(0, 0.17f, 0).Paint(DarkWood) +
                    Extrude(head, 0.03f, 0.008f).Move(0.01f, 0.3f, 0).Paint(Ice).Glowing(0.25f) +
                    Crystal(0.03f, 0.08f).Move(0, 0.36f, 0).Paint(Ice.Lighter(0.3f)));
}

// The gold bands are 0.115 thick against 0.11 for the head, so they stand out a little instead of
// sharing its surface, where the two would flicker.
Shape ThunderHammer() {
    return Pointing(Cylinder(0.025f, 0.3f).Move(0, 0.15f, 0).Paint(DarkWood) +
                    Box({0.22f, 0.11f, 0.11f}, 0.03f).Move(0, 0.33f, 0).Paint(Steel) +
                    Box({0.05f, 0.115f, 0.115f}, 0.01f).Move(0.07f, 0.33f, 0).Paint(palette::Gold) +
                    Box({0.05f, 0.115f, 0.115f}, 0.01f).Move(-0.07f, 0.33f, 0).Paint(palette::Gold) +
                    Spike({0, 0.385f, 0}, {0, 0.47f, 0}, 0.025f).Paint(palette::Gold).Glowing(0.6f));
}

// The barrel reaches from z = -0.05 to 0.29, and the glowing disc sits at 0.3, just in front of
// its closed end, so that it shows.
Shape SunCannon() {
    return Cylinder(0.07f, 0.34f, 0.02f).Turn(90, 0, 0).Move(0, 0.04f, 0.12f).Paint(palette::Gold) +
           Torus(0.075f, 0.025f).Move(0, 0.04f, 0.29f).Turn(0, 0, 0).Paint(palette::Action) +
           Disc(0.06f, palette::White, palette::Gold).Turn(90, 0, 0).Move(0, 0.04f, 0.3f).Glowing(0.8f) +
           Sphere(0.08f).Move(0, 0.04f, -0.05f).Paint(palette::Action.Darker(0.2f));
}

// Hats, resting on their brims.

Shape PaperHat() {
    return Cone(0.17f, 0.26f, 8).Paint(palette::White).PaintFaces([](Vec3 p) {
        return int(std::floor(p.y * 18)) % 2 ? palette::White : palette::Sky;
    });
}

Shape Beanie() {
    return Dome(0.2f).Scale(1, 0.8f, 1).Paint(Cloth) + Torus(0.19f, 0.04f).Move(0, 0.02f, 0).Paint(Cloth.Darker(0.2f)) +
           Sphere(0.06f).Move(0, 0.18f, 0).Paint(palette::White);
}

Shape PilotGoggles() {
    // The glass is set 0.01 in front of the ring's middle. The whole lens is then moved out to the
    // brow and doubled, so both sides stay alike.
    const Shape lens = Torus(0.06f, 0.02f).Turn(90, 0, 0).Paint(DarkWood) +
                       Disc(0.05f, Ice, Ice.Darker(0.3f)).Turn(90, 0, 0).Move(0, 0, 0.01f);
    return lens.Move(0.07f, 0.04f, 0.17f).Pair() + Torus(0.2f, 0.018f).Move(0, 0.04f, 0).Paint(DarkWood) +
           Dome(0.19f).Scale(1, 0.6f, 1).Paint(Color::Hex(0x8A5A30));
}

Shape VikingHelm() {
    const Shape horn = Limb({0.14f, 0.08f, 0}, {0.26f, 0.24f, 0}, 0.04f, 0.008f).Paint(Bone);
    return Dome(0.2f).Paint(Steel) + Torus(0.2f, 0.025f).Paint(palette::Gold) + horn.Pair() +
           Box({0.03f, 0.16f, 0.03f}, 0.01f).Move(0, 0.12f, 0.19f).Paint(palette::Gold);
}

Shape WizardHat() {
    // The brim is a flat disc, so it is made two-sided to show from below as well. The bend grows
    // with the square of the height: the cone's foot stays on the brim while its tip, at 0.38,
    // leans back by about 0.043.
    return Disc(0.26f, Night, Night.Darker(0.3f)).TwoSided() +
           Cone(0.16f, 0.38f, 10).Warp([](Vec3 p) { return p + Vec3(0, 0, -0.3f * p.y * p.y); }).Paint(Night) +
           Star(0.05f, 0.02f).Move(0.06f, 0.12f, 0.13f).Paint(palette::Gold).Glowing(0.6f);
}

Shape KnightHelm() {
    return Dome(0.2f).Scale(1, 1.15f, 1).Paint(Steel) +
           Box({0.24f, 0.025f, 0.04f}, 0.01f).Move(0, 0.08f, 0.18f).Paint(palette::Ink) +
           Limb({0, 0.22f, -0.02f}, {0, 0.3f, -0.16f}, 0.04f, 0.015f).Paint(Cloth);
}

Shape RoyalCrown() {
    // One spike is built at the front and `Around` repeats it about the y axis, so its z of 0.17
    // keeps it on the band, whose radius is 0.18. It starts at 0.1, the top of that band.
    const Shape spike = Cone(0.035f, 0.1f, 6).Move(0, 0.1f, 0.17f).Paint(palette::Gold) +
                        Sphere(0.02f).Move(0, 0.21f, 0.17f).Paint(palette::Bad);
    return Cylinder(0.18f, 0.1f, 0.01f, 16).Move(0, 0.05f, 0).Paint(palette::Gold) + spike.Around(5) +
           Gem(0.035f, 0.05f).Turn(90, 0, 0).Move(0, 0.05f, 0.18f).Paint(palette::Gem).Glowing(0.4f);
}

Shape StarHalo() {
    // The star is moved out by 0.2, the ring's own radius, before it is repeated, so that the four
    // stars sit on the ring.
    const Shape star = Star(0.045f, 0.02f).Move(0.2f, 0.16f, 0).Paint(palette::Gold).Glowing(0.7f);
    return Torus(0.2f, 0.02f).Move(0, 0.16f, 0).Paint(palette::Gold.Lighter(0.4f)).Glowing(0.8f) + star.Around(4);
}

// Coats, wrapped about the body's middle.

Shape Coat(const std::function<Color(Vec3)>& pattern) {
    // Coats share this shell and differ in pattern. It is not moved, so a pattern gets points
    // measured from the body's middle, with y between about -0.4 and 0.4. The warp draws points
    // above 0.22 in by a tenth and leaves their height alone. It comes before the painting, so
    // patterns see the final shape.
    return Sphere(0.43f, 16)
        .Scale(1, 0.92f, 1)
        .Warp([](Vec3 p) { return p.y > 0.22f ? p * Vec3(0.9f, 1, 0.9f) : p; })
        .PaintFaces(pattern);
}

Shape DotCoat() {
    return Coat([](Vec3 p) {
        // The product is large only where all three sines are, which leaves separate spots; it is
        // 0 wherever x, y or z is 0, so those planes stay blue.
        return std::sin(p.x * 30) * std::sin(p.y * 30) * std::sin(p.z * 30) > 0.3f ? palette::White : palette::Sky;
    });
}

Shape StripeCoat() {
    // Bands are 1/12 tall, and the 6 keeps the number positive over the whole coat. At y = 0.1 it
    // is 7.2, floored to the odd 7, so `Action`; at y = 0.2 it is 8.4, so white.
    return Coat([](Vec3 p) { return int(std::floor(p.y * 12 + 6)) % 2 ? palette::Action : palette::White; });
}

Shape LeafCoat() {
    return Coat([](Vec3 p) { return std::sin(p.x * 20 + p.y * 14) > 0 ? Leaf : Leaf.Darker(0.3f); });
}

Shape BrickArmour() {
    return Coat([](Vec3 p) {
        // Rows are 0.1 tall; the 5 keeps them positive, so `row % 2` below is 0 or 1.
        const int row = int(std::floor(p.y * 10 + 5));
        // The angle about y gives about 19 bricks to a turn, and odd rows shift by half a brick as
        // in a real wall.
        const int column = int(std::floor(std::atan2(p.z, p.x) * 3 + row % 2 * 0.5f));
        // A third of the bricks are dark. At y = 0.15 and an angle of 1.1 the row is 6 and the
        // column 3, and 9 divides by 3, so that brick is dark. Columns can be negative, but a
        // negative remainder still counts as not zero.
        return (row + column) % 3 ? Brick : Brick.Darker(0.3f);
    });
}

Shape CandyCoat() {
    return Coat([](Vec3 p) {
        // The angle adds 0.08 of height a radian, which slants the stripes. At y = 0.1 and angle 0
        // the sum is 10.4, an even band and white; at angle 1 it is 11.52, odd and pink.
        return int(std::floor((p.y + std::atan2(p.z, p.x) * 0.08f) * 14 + 9)) % 2 ? Candy : palette::White;
    });
}

Shape GalaxyCoat() {
    return Coat([](Vec3 p) {
               // Three different frequencies keep the stars from lining up in a regular grid.
               const float spark = std::sin(p.x * 47) * std::sin(p.y * 53) * std::sin(p.z * 59);
               // On the coat `p.y + 0.5` runs from about 0.1 to 0.9, so the blend stays between
               // its two colours.
               return spark > 0.6f ? palette::Gold : Lerp(Night, palette::Gem.Darker(0.3f), p.y + 0.5f);
           })
        .Glowing(0.15f);
}

Shape GoldArmour() {
    return Coat([](Vec3 p) { return std::abs(p.y) < 0.05f ? palette::Gem : palette::Gold; }) +
           Star(0.1f, 0.03f).Turn(90, 0, 0).Move(0, 0.05f, 0.42f).Paint(palette::White).Glowing(0.4f);
}

Shape LavaCoat() {
    return Coat([](Vec3 p) {
               // The inner sine pushes the stripes sideways as y changes, which turns straight
               // bands into winding veins.
               return std::sin(p.x * 17 + std::sin(p.y * 23) * 2) > 0.55f ? Lava.Lighter(0.4f) : Color::Hex(0x3A1A1A);
           })
        .Glowing(0.2f);
}

// Gear, on the back. What hangs behind is drawn large enough to show past the pet's sides; the scarf and the medal
// are shaped to its neck and chest.

constexpr float BehindScale = 1.35f;

Shape Scarf() {
    return Torus(0.3f, 0.06f).Scale(1, 0.6f, 1).Move(0, 0.12f, 0.25f).Paint(Cloth) +
           Box({0.12f, 0.3f, 0.04f}, 0.02f).Turn(10, 0, 12).Move(0.1f, -0.02f, -0.02f).Paint(Cloth.Darker(0.15f));
}

Shape Backpack() {
    // The main box is 0.16 deep and set back by 0.08, so its front lies at z = 0 against the pet.
    // Scaling comes last and works from that point, so the pack grows backwards and not into the
    // body.
    return (Box({0.3f, 0.34f, 0.16f}, 0.06f).Move(0, 0, -0.08f).Paint(palette::Action) +
            Box({0.22f, 0.14f, 0.06f}, 0.03f).Move(0, -0.07f, -0.17f).Paint(palette::Action.Darker(0.2f)) +
            Torus(0.05f, 0.015f).Turn(0, 90, 0).Move(0, 0.2f, -0.08f).Paint(DarkWood))
        .Scale(BehindScale);
}

Shape Medal() {
    // The layers step forward, ribbon at 0.45, disc at 0.46 and star at 0.475, so that none hides
    // the next.
    return Box({0.08f, 0.14f, 0.01f}).Move(0, 0.1f, 0.45f).Paint(palette::Sky) +
           Cylinder(0.07f, 0.02f, 0.005f).Turn(90, 0, 0).Move(0, 0, 0.46f).Paint(palette::Gold) +
           Star(0.045f, 0.015f).Turn(90, 0, 0).Move(0, 0, 0.475f).Paint(palette::Action);
}

Shape RoundShield() {
    // The boss is turned by -90 degrees, which takes its top from +y to -z, so it bulges away from
    // the pet's back.
    return (Cylinder(0.22f, 0.04f, 0.015f, 16).Turn(90, 0, 0).Move(0, 0, -0.03f).Paint(Wood) +
            Torus(0.21f, 0.02f).Turn(90, 0, 0).Move(0, 0, -0.055f).Paint(Steel) +
            Dome(0.06f).Turn(-90, 0, 0).Move(0, 0, -0.05f).Paint(Steel))
        .Scale(BehindScale);
}

Shape Balloon() {
    // The string ends at the origin, which ties the balloon to the back however far the scaling
    // lifts it.
    return (Sphere(0.16f).Scale(1, 1.2f, 1).Move(0, 0.55f, -0.1f).Paint(palette::Bad) +
            Cone(0.03f, 0.04f).Turn(180, 0, 0).Move(0, 0.37f, -0.1f).Paint(palette::Bad.Darker(0.2f)) +
            Tube(Curve({{0, 0.35f, -0.1f}, {0.04f, 0.2f, -0.06f}, {0, 0, 0}}), 0.006f).Paint(palette::White))
        .Scale(BehindScale);
}

Shape HeroCape() {
    // The warp flares the cape downwards: at the hem, y = -0.3, the half width grows from 0.25 to
    // 0.305 and the cloth swings back by 0.072, while the top hardly changes. The term in x
    // squared bends the side edges back.
    return Box({0.5f, 0.6f, 0.025f}, 0.01f, 1)
        .Warp([](Vec3 p) { return p + Vec3(p.x * (0.25f - p.y) * 0.4f, 0, -0.12f * (0.3f - p.y) - 0.2f * p.x * p.x); })
        .Move(0, -0.05f, -0.05f)
        .Paint(Cloth)
        .TwoSided()
        .Scale(BehindScale);
}

Shape Jetpack() {
    // Nozzle and flame are cones turned upside down; the flame starts at -0.3, where the nozzle's
    // tip ends.
    const Shape tank = Capsule(0.07f, 0.3f).Paint(Steel) +
                       Cone(0.06f, 0.1f).Turn(180, 0, 0).Move(0, -0.2f, 0).Paint(palette::Ink) +
                       Cone(0.05f, 0.16f).Turn(180, 0, 0).Move(0, -0.3f, 0).Paint(palette::Action).Glowing(0.9f);
    return (tank.Move(0.08f, 0, -0.1f).Pair() +
            Box({0.14f, 0.24f, 0.08f}, 0.03f).Move(0, 0.02f, -0.06f).Paint(palette::Bad))
        .Scale(BehindScale);
}

Shape AngelWings() {
    const Outline feather = {{0, 0}, {0.32f, 0.12f}, {0.42f, 0.3f}, {0.3f, 0.26f}, {0.2f, 0.1f}, {0.04f, 0.08f}};
    const Shape wing =
        Extrude(feather, 0.03f, 0.01f).Turn(0, -20, 0).Move(0.04f, 0.02f, -0.06f).Paint(palette::White).Glowing(0.2f);
    return wing.Pair().Scale(BehindScale);
}

// Pairs an item's name with the function that builds its model; nothing is built until that
// function is called.
struct Look {
    std::string_view item;
    Shape (*model)();
};

// Names must match the item names exactly. An item left out has no model, and of two entries with
// the same name the first is found.
constexpr Look Looks[] = {
    {"PetStickSword", StickSword},
    {"PetPeaShooter", PeaShooter},
    {"PetBoneClub", BoneClub},
    {"PetWaterBlaster", WaterBlaster},
    {"PetStarWand", StarWand},
    {"PetFrostAxe", FrostAxe},
    {"PetThunderHammer", ThunderHammer},
    {"PetSunCannon", SunCannon},
    {"PetPaperHat", PaperHat},
    {"PetBeanie", Beanie},
    {"PetPilotGoggles", PilotGoggles},
    {"PetVikingHelm", VikingHelm},
    {"PetWizardHat", WizardHat},
    {"PetKnightHelm", KnightHelm},
    {"PetRoyalCrown", RoyalCrown},
    {"PetStarHalo", StarHalo},
    {"PetDotCoat", DotCoat},
    {"PetStripeCoat", StripeCoat},
    {"PetLeafCoat", LeafCoat},
    {"PetBrickArmour", BrickArmour},
    {"PetCandyCoat", CandyCoat},
    {"PetGalaxyCoat", GalaxyCoat},
    {"PetGoldArmour", GoldArmour},
    {"PetLavaCoat", LavaCoat},
    {"PetScarf", Scarf},
    {"PetBackpack", Backpack},
    {"PetMedal", Medal},
    {"PetRoundShield", RoundShield},
    {"PetBalloon", Balloon},
    {"PetHeroCape", HeroCape},
    {"PetJetpack", Jetpack},
    {"PetAngelWings", AngelWings},
};

}  // namespace

const Shape* PetItemModel(std::string_view item) {
    // Filled once, on the first call, which pays for building every item. The vector does not
    // change afterwards, so the pointers handed out stay valid until the program ends.
    static const auto shapes = [] {
        std::vector<std::pair<std::string_view, Shape>> made;
        for (const Look& look : Looks) made.emplace_back(look.item, look.model());
        return made;
    }();
    const auto found = std::ranges::find(shapes, item, &std::pair<std::string_view, Shape>::first);
    // Points into the kept vector, so the caller must not delete it.
    return found == shapes.end() ? nullptr : &found->second;
}

Shape ChestBody(bool large) {
    const Color wood = large ? Color::Hex(0x7A3EC8) : Wood;
    const Color band = large ? palette::Gold : Steel;
    const float width = large ? 1.3f : 1.1f;
    // The bands are 0.02 larger than the box in height and depth and so stand out by 0.01. The
    // dark slab on top leaves a rim of 0.05 all round, which makes the solid box look hollow once
    // the lid is up.
    return Box({width, 0.6f, 0.75f}, 0.06f, 2).Move(0, 0.3f, 0).Paint(wood) +
           Box({0.12f, 0.62f, 0.77f}, 0.03f).Move(width * 0.3f, 0.3f, 0).Paint(band) +
           Box({0.12f, 0.62f, 0.77f}, 0.03f).Move(-width * 0.3f, 0.3f, 0).Paint(band) +
           Box({0.18f, 0.2f, 0.06f}, 0.03f).Move(0, 0.5f, -0.38f).Paint(palette::Gold) +
           Box({width - 0.1f, 0.04f, 0.65f}).Move(0, 0.6f, 0).Paint(palette::Ink);
}

Shape ChestLid(bool large) {
    const Color wood = large ? Color::Hex(0x8C4CDC) : Wood.Lighter(0.1f);
    const Color band = large ? palette::Gold : Steel;
    // Must equal the width in `ChestBody`, as must the bands' place at 0.3 of it, or lid and body
    // will not line up.
    const float width = large ? 1.3f : 1.1f;
    const Shape arch = Cylinder(0.375f, width, 0.05f, 16).Turn(0, 0, 90).Scale(1, 0.6f, 1);
    // Pressing the points below 0 up to y = 0 turns the lying cylinder into an arch with a flat
    // underside. The radius of 0.375 is half the body's depth, so the arch covers it. At the end
    // the whole lid moves by -0.375 in z, which puts its back edge on the origin to turn about.
    const Shape top = arch.Warp([](Vec3 p) { return Vec3(p.x, std::max(p.y, 0.0f), p.z); });
    return (top.Paint(wood) +
            Cylinder(0.385f, 0.12f, 0.02f, 16)
                .Turn(0, 0, 90)
                .Scale(1, 0.62f, 1.02f)
                .Warp([](Vec3 p) { return Vec3(p.x, std::max(p.y, 0.0f), p.z); })
                .Move(width * 0.3f, 0, 0)
                .Paint(band) +
            Cylinder(0.385f, 0.12f, 0.02f, 16)
                .Turn(0, 0, 90)
                .Scale(1, 0.62f, 1.02f)
                .Warp([](Vec3 p) { return Vec3(p.x, std::max(p.y, 0.0f), p.z); })
                .Move(-width * 0.3f, 0, 0)
                .Paint(band) +
            (large ? Gem(0.08f, 0.1f).Turn(-90, 0, 0).Move(0, 0.12f, -0.37f).Paint(palette::Gem).Glowing(0.5f)
                   : Shape{}))
        .Move(0, 0, -0.375f);
}

Vec3 ChestHinge(bool /*large*/) {
    // The top back edge of the body, 0.6 high and half of 0.75 deep. The two chests differ in
    // width alone, so the size does not matter.
    return {0, 0.6f, 0.375f};
}

Shape ChestGlow() {
    // Moved out by 0.35 before it is repeated, so the six sparks form a ring about the glow.
    const Shape spark = Star(0.08f, 0.02f, 4).Move(0.35f, 0.2f, 0).Paint(palette::Gold.Lighter(0.5f)).Glowing(1);
    return spark.Around(6) + Sphere(0.16f).Scale(1.8f, 0.6f, 1.2f).Paint(palette::Gold.Lighter(0.6f)).Glowing(1);
}

}  // namespace models
