/*
 * Models the bandit in three degrees of detail, along with the skeleton, yarn, loot sack, scooter
 * and weapons that go with it. Body parts are bound to the bones of `BanditJoints`: limbs are
 * modelled upwards from the origin and laid along their bone by `Along`, while head, torso and
 * weapons are placed directly in the space of the standing body. `BanditLook` supplies the colours
 * and headgear, and its `inCrowd` flag lowers the number of sides.
 */
#include "content/models/targets/Bandit.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr float Smooth = 180;  // A crease that keeps no edge sharp.
// Both heads have profile points at these heights and `MaskedHead` changes colour at them, so the
// mask's edges follow edges of the mesh.
constexpr float MaskBottom = 0.82f, MaskTop = 0.95f;
constexpr Vec3 RightFist{0.245f, 0.36f, 0};

/// Lays a shape that is modelled upwards from the origin along a bone.
Shape Along(const Shape& shape, BanditBone bone) {
    // The shape is turned about the origin first and moved to the joint afterwards. It is not
    // stretched, so its own length has to suit the bone.
    const BanditJoint& joint = BanditJoints[bone];
    return shape.Toward(joint.end - joint.position).Move(joint.position).Bone(bone);
}

Shape Segment(float length, float fromRadius, float toRadius, int sides) {
    // The ends close 0.04 beyond the bone on either side, so that neighbouring segments overlap at
    // the joint.
    return Lathe({{0, -0.04f}, {fromRadius, 0.01f}, {toRadius, length}, {0, length + 0.04f}}, sides, Smooth);
}

Shape Arm(const BanditLook& look, BanditBone upper, BanditBone lower, int sides) {
    // Sleeve and fist are one shape: faces below 0.08, a height that is also a profile point, are
    // striped, and the swelling above them is skin.
    const Shape forearm =
        Lathe({{0, -0.03f}, {0.055f, 0.01f}, {0.05f, 0.08f}, {0.085f, 0.15f}, {0, 0.22f}}, sides, Smooth)
            .PaintFaces([&](Vec3 p) { return p.y < 0.08f ? look.stripes : look.skin; });
    return Along(Segment(0.14f, 0.07f, 0.058f, sides).Paint(look.shirt), upper) + Along(forearm, lower);
}

Shape Leg(const BanditLook& look, BanditBone upper, BanditBone lower, int sides) {
    // The shoe skips `Along` and takes just x from the shin's end, so it lies flat however the
    // shin slants. At 0.07 tall and raised by 0.035, its sole touches the ground.
    const Shape shoe =
        Box({0.11f, 0.07f, 0.18f}, look.inCrowd ? 0 : 0.03f).Move(BanditJoints[lower].end.x, 0.035f, 0.03f);
    return Along(Segment(0.17f, 0.085f, 0.07f, sides).Paint(look.trousers), upper) +
           Along(Segment(0.15f, 0.068f, 0.055f, sides).Paint(look.trousers), lower) +
           shoe.Paint(palette::White).Bone(lower);
}

Shape Torso(const BanditLook& look, int sides) {
    const Outline profile{{0, 0.32f}, {0.17f, 0.39f}, {0.195f, 0.47f}, {0.195f, 0.55f}, {0.17f, 0.63f}, {0, 0.72f}};
    // The limits 0.39, 0.47 and 0.55 are heights from the profile, so the colours meet on its
    // edges. A face at 0.51 is striped, one at 0.6 plain shirt.
    const auto colorAt = [&](Vec3 p) {
        if (p.y < 0.39f) return look.trousers;
        return p.y > 0.47f && p.y < 0.55f ? look.stripes : look.shirt;
    };
    return Lathe(profile, sides, Smooth).PaintFaces(colorAt).Scale(1, 1, 0.85f).Bone(Hips);
}

/// Scowling eyes in the mask, and a grin.
Shape Face() {
    // The upper edge rises from 0.005 at the nose to 0.045 on the outside, which makes the scowl.
    const Shape white = Extrude({{-0.05f, -0.035f}, {0.055f, -0.035f}, {0.06f, 0.045f}, {-0.05f, 0.005f}}, 0.02f);
    const Shape pupil = Quad(0.04f, 0.045f).Turn(90, 0, 0).Move(-0.008f, -0.01f, 0.012f).Paint(palette::Ink);
    const Shape eye = (white.Glowing(0.6f) + pupil).Turn(0, 16, 0).Move(0.078f, 0.885f, 0.2f);
    return eye.Pair() + Quad(0.11f, 0.03f).Turn(115, 0, 0).Turn(0, 0, 8).Move(0.01f, 0.78f, 0.185f).Glowing(0.5f);
}

/// What is worn over the bare cap that every head has.
Shape Hat(const BanditLook& look) {
    switch (look.headgear) {
        case Headgear::Beanie: return Sphere(0.06f, 4).Move(0, 1.15f, 0).Paint(look.stripes);
        case Headgear::Cap:
            return Cylinder(0.16f, 0.03f, 0, 8).Turn(-8, 0, 0).Move(0, 0.98f, 0.18f).Paint(look.hat.Darker(0.25f));
        case Headgear::Helmet:
            return Dome(0.255f, 10).Move(0, 0.93f, -0.02f).Paint(look.hat) +
                   Box({0.06f, 0.1f, 0.36f}, 0.025f).Move(0, 1.15f, -0.03f).Paint(look.stripes);
        case Headgear::Fedora:
            return Cylinder(0.33f, 0.03f, 0, 10).Move(0, 0.98f, 0).Paint(look.hat) +
                   Cylinder(0.215f, 0.05f, 0, 10).Move(0, 1.02f, 0).Paint(look.stripes);
        case Headgear::Horns:
            return Tube({{0.16f, 1.02f, 0}, {0.3f, 1.08f, 0}, {0.33f, 1.25f, 0}}, 0.055f, 0.005f, 5)
                .Pair()
                .Paint(look.stripes);
    }
    // Any other headgear adds nothing and leaves the bare cap.
    return {};
}

Shape MaskedHead(const BanditLook& look, const Outline& profile, int sides) {
    return Lathe(profile, sides, Smooth).PaintFaces([&](Vec3 p) {
        // A face at 0.9 lies between the two limits and is mask; one at 0.75 is skin and one at
        // 1.0 is hat.
        return p.y < MaskBottom ? look.skin : p.y < MaskTop ? palette::Ink : look.hat;
    });
}

}  // namespace

Shape Bandit(const BanditLook& look) {
    const int limbSides = look.inCrowd ? 4 : 6;
    const Outline skull{{0, 0.67f},        {0.15f, 0.72f}, {0.215f, MaskBottom},
                        {0.222f, MaskTop}, {0.16f, 1.07f}, {0, 1.12f}};
    // More sides bring the flats of the head farther out: at radius 0.222 they lie near 0.205 with
    // 8 sides and 0.214 with 12. The face moves forward by 0.008 to stay on the surface.
    const Shape head =
        MaskedHead(look, skull, look.inCrowd ? 8 : 12) + Face().Move(0, 0, look.inCrowd ? 0 : 0.008f) + Hat(look);
    return {Torso(look, limbSides + 2),           head.Bone(Head),
            Arm(look, ArmL, ForearmL, limbSides), Arm(look, ArmR, ForearmR, limbSides),
            Leg(look, ThighL, ShinL, limbSides),  Leg(look, ThighR, ShinR, limbSides)};
}

Shape DistantBandit(const BanditLook& look) {
    const Shape head = MaskedHead(look, {{0, 0.64f}, {0.23f, MaskBottom}, {0.24f, MaskTop}, {0, 1.18f}}, 6);
    const Shape torso = Lathe({{0, 0.26f}, {0.25f, 0.5f}, {0, 0.85f}}, 4, Smooth).Paint(look.shirt);
    const Shape eyes = Quad(0.1f, 0.07f).Turn(90, 0, 0).Turn(0, 0, 12).Move(0.07f, 0.885f, 0.24f).Pair().Glowing(0.6f);
    // Arm and leg are single cones on the upper bones, so they swing without bending at elbow or
    // knee.
    const Shape arm = Lathe({{0.1f, 0}, {0, 0.38f}}, 3).Paint(look.shirt);
    const Shape leg = Lathe({{0.13f, 0}, {0, 0.46f}}, 3).Paint(look.trousers);
    return {(head + eyes).Bone(Head), torso.Bone(Hips),   Along(arm, ArmL),
            Along(arm, ArmR),         Along(leg, ThighL), Along(leg, ThighR)};
}

Shape BanditSkeleton() {
    const Shape sockets = Disc(0.04f, palette::Ink, palette::Ink, 6).Turn(90, 0, 0).Move(0.06f, 0.9f, 0.155f).Pair();
    Shape bones = (Sphere(0.16f, 6).Move(0, 0.89f, 0) + sockets).Bone(Head);
    bones += (Box({0.04f, 0.36f, 0.04f}).Move(0, 0.56f, 0) +
              Box({0.24f, 0.03f, 0.1f}).Move(0, 0.47f, 0).Row(3, {0, 0.07f, 0}))
                 .Bone(Hips);
    // Counts on the limb bones standing together from `ArmL` to the end of the enum; the head and
    // hips are drawn above.
    for (int bone = ArmL; bone < BanditBoneCount; ++bone) {
        bones += Rod(BanditJoints[bone].position, BanditJoints[bone].end, 0.025f, 3).Bone(bone);
    }
    return bones.Glowing();
}

Shape YarnTangle(float wrap) {
    constexpr int Loops = 6;
    constexpr float Thickness = 0.017f;
    // A `wrap` of 0 gives loose loops of 0.27 and 1 pulls them in to 0.125; halfway they are
    // 0.1975.
    const float radius = Lerp(0.27f, 0.125f, wrap);
    Shape tangle;
    for (int i = 0; i < Loops; ++i) {
        // Turning by 137 degrees a loop spreads them to 0, 137, 274, 51, 188 and 325, so no two
        // line up, and the tilt goes through 14, 23 and 32.
        const Shape loop = Torus(radius, Thickness, 10, 3).Turn(0, 0, 14 + 9 * float(i % 3)).Turn(0, 137 * float(i), 0);
        tangle += loop.Move(0, 0.03f * float(i - Loops / 2), 0).Paint(palette::White.Darker(0.14f * float(i % 2)));
    }
    // The ball that it all came off, on its loose end.
    const Vec3 ball{radius + 0.11f, -0.07f, 0.05f};
    tangle += Rod({radius, 0, 0}, ball, Thickness * 0.7f, 3) + Sphere(0.055f, 6).Move(ball);
    return tangle.Glowing(0.45f);
}

Shape LootSack() {
    // The profile narrows to a neck at 0.27, flares to 0.15 and then dips back to 0.35 on the
    // axis, which makes the gathered mouth.
    const Outline profile{{0, -0.26f},    {0.2f, -0.22f}, {0.3f, -0.06f}, {0.26f, 0.12f},
                          {0.07f, 0.27f}, {0.15f, 0.38f}, {0, 0.35f}};
    return Lathe(profile, 10, 100).Gradient(Color::Hex(0xC98F4E), Color::Hex(0xF5D69B));
}

Shape LootSackTrim() {
    const Shape coin = Cylinder(0.15f, 0.04f, 0, 10).Turn(90, 0, 0).Paint(palette::Gold) +
                       Star(0.1f, 0.07f).Paint(Color::Hex(0xE8940F));
    // These places follow `LootSack`: the tie sits at its neck, 0.27 high, and the coin just
    // breaks through its belly on the -z side.
    return Torus(0.08f, 0.03f, 8, 4).Move(0, 0.27f, 0).Paint(palette::Bad) + coin.Move(0, -0.03f, -0.285f);
}

Shape Scooter() {
    const Color paint = Color::Hex(0xFF8A1F), chrome = Color::Hex(0xDDE6F5);
    // The hub is 0.02 wider than the tyre, so it shows on both sides. The quarter turn lays the
    // axle along x, and lifting the wheel by its radius of 0.17 sets it on the ground.
    const Shape wheel =
        (Cylinder(0.17f, 0.13f, 0.04f, 10).Paint(palette::Ink) + Cylinder(0.08f, 0.15f, 0, 6).Paint(chrome))
            .Turn(0, 0, 90);
    return {
        wheel.Move(0, 0.17f, -0.3f).Row(2, {0, 0, 0.82f}),
        Box({0.36f, 0.24f, 0.56f}, 0.1f).Move(0, 0.34f, -0.2f).Paint(paint),
        Box({0.28f, 0.07f, 0.42f}, 0.03f).Move(0, 0.47f, -0.12f).Paint(palette::Ink),
        Box({0.34f, 0.06f, 0.4f}).Move(0, 0.17f, 0.2f).Paint(paint),
        Box({0.34f, 0.52f, 0.1f}, 0.045f).Turn(-12, 0, 0).Move(0, 0.46f, 0.41f).Paint(paint),
        Rod({-0.27f, 0.76f, 0.32f}, {0.27f, 0.76f, 0.32f}, 0.028f, 5).Paint(chrome),
        Sphere(0.075f, 6).Move(0, 0.74f, 0.4f).Paint(palette::Gold).Glowing(),
        Box({0.18f, 0.06f, 0.04f}).Move(0, 0.37f, -0.48f).Paint(palette::Bad).Glowing(),
        Rod({0.2f, 0.2f, -0.2f}, {0.22f, 0.26f, -0.55f}, 0.04f, 6).Paint(chrome),
    };
}

Shape Blaster() {
    const Shape gun{Cylinder(0.06f, 0.26f, 0.02f, 8).Move(0, -0.1f, 0.07f).Paint(palette::Ink),
                    Cylinder(0.08f, 0.07f, 0.02f, 8).Move(0, -0.25f, 0.07f).Paint(palette::Action).Glowing(0.5f)};
    // Modelled about the fist, then moved to it in the standing pose before the bone takes over,
    // so the gun follows the forearm. The barrel runs down -y from the hand.
    return gun.Move(RightFist).Bone(ForearmR);
}

Shape Club() {
    // Unlike the blaster it points along +z. It starts 0.06 behind the fist, so that the hand
    // closes round the handle, and thickens from 0.03 to 0.085.
    return Limb({0, 0, -0.06f}, {0, -0.05f, 0.42f}, 0.03f, 0.085f, 6)
        .Move(RightFist)
        .Paint(Color::Hex(0xB9763A))
        .Bone(ForearmR);
}

}  // namespace models
