#include "content/kit/Palette.h"
#include "content/models/city/CityModels.h"
#include "content/models/targets/Bandit.h"

using namespace engine;
using namespace kit;

// The city's builder: a short, round figure in blue dungarees and an orange vest, with a yellow hard hat. He stands on
// the human skeleton of the road's figures, feet at the origin and facing +z, so that the same bone names move him.

namespace models::city {
namespace {

constexpr float Round = 180;  // A crease that keeps no edge sharp.
constexpr Color Skin = Color::Hex(0xFFCFA1), Dungarees = Color::Hex(0x3C6FE0), Vest = Color::Hex(0xFF8A1F),
                Stripe = Color::Hex(0xF4F7FF), Boots = Color::Hex(0x7A4A2A), Hat = palette::Action;

Shape AlongBone(const Shape& shape, BanditBone bone) {
    const BanditJoint& joint = BanditJoints[bone];
    return shape.Toward(joint.end - joint.position).Move(joint.position).Bone(bone);
}

Shape Piece(float length, float fromRadius, float toRadius) {
    return Lathe({{0, -0.03f}, {fromRadius, 0.01f}, {toRadius, length}, {0, length + 0.03f}}, 6, Round);
}

Shape Arm(BanditBone upper, BanditBone lower) {
    const Shape glove = Sphere(0.062f, 6).Move(0, 0.2f, 0).Paint(Boots.Lighter(0.25f));
    return AlongBone(Piece(0.14f, 0.07f, 0.06f).Paint(Vest), upper) +
           AlongBone(Piece(0.15f, 0.055f, 0.05f).Paint(Skin) + glove, lower);
}

Shape Leg(BanditBone upper, BanditBone lower) {
    const Shape boot = Box({0.12f, 0.08f, 0.19f}, 0.035f).Move(BanditJoints[lower].end.x, 0.04f, 0.03f).Paint(Boots);
    return AlongBone(Piece(0.17f, 0.088f, 0.075f).Paint(Dungarees), upper) +
           AlongBone(Piece(0.15f, 0.072f, 0.062f).Paint(Dungarees), lower) + boot.Bone(lower);
}

/// Round in the middle, as a toy's is: dungarees below, the vest above with its bright band.
Shape Body() {
    const Outline profile{{0, 0.3f}, {0.19f, 0.38f}, {0.225f, 0.47f}, {0.215f, 0.56f}, {0.17f, 0.65f}, {0, 0.72f}};
    const auto colourAt = [](Vec3 p) {
        if (p.y < 0.46f) return Dungarees;
        return p.y > 0.52f && p.y < 0.56f ? Stripe : Vest;
    };
    const Shape belt = Torus(0.215f, 0.022f, 12, 4).Move(0, 0.455f, 0).Paint(palette::Gold.Darker(0.3f));
    const Shape bib = Box({0.16f, 0.1f, 0.03f}, 0.012f).Move(0, 0.5f, 0.19f).Paint(Dungarees);
    const Shape pocketTool = Box({0.025f, 0.09f, 0.025f}).Move(0.16f, 0.44f, 0.11f).Paint(palette::Ink);
    return (Lathe(profile, 10, Round).PaintFaces(colourAt).Scale(1, 1, 0.9f) + belt + bib + pocketTool).Bone(Hips);
}

/// A big friendly face under a hard hat with a ridge along its top.
Shape Head() {
    const Outline skull{{0, 0.66f}, {0.16f, 0.7f}, {0.21f, 0.82f}, {0.2f, 0.95f}, {0.12f, 1.04f}, {0, 1.06f}};
    const Shape face = Lathe(skull, 10, Round).Paint(Skin);
    const Shape eye = Sphere(0.028f, 5).Scale(1, 1.3f, 0.6f).Move(0.075f, 0.86f, 0.19f).Paint(palette::Ink);
    const Shape cheek = Sphere(0.03f, 5).Scale(1, 0.7f, 0.5f).Move(0.12f, 0.8f, 0.17f).Paint(Color::Hex(0xFF9A8A));
    const Shape nose = Sphere(0.035f, 5).Move(0, 0.82f, 0.21f).Paint(Skin.Darker(0.08f));
    const Shape smile =
        Torus(0.045f, 0.01f, 8, 3).Turn(90, 0, 0).Scale(1, 0.6f, 1).Move(0, 0.765f, 0.19f).Paint(palette::Ink);
    const Shape hat = Dome(0.235f, 10).Move(0, 0.93f, 0).Paint(Hat) +
                      Cylinder(0.27f, 0.025f, 0, 10).Move(0, 0.93f, 0.03f).Paint(Hat.Darker(0.12f)) +
                      Box({0.05f, 0.06f, 0.4f}, 0.02f).Move(0, 1.15f, 0).Paint(Hat.Lighter(0.2f));
    return (face + eye.Pair() + cheek.Pair() + nose + smile + hat).Bone(models::Head);
}

}  // namespace

Shape Builder() {
    return {Body(), Head(), Arm(ArmL, ForearmL), Arm(ArmR, ForearmR), Leg(ThighL, ShinL), Leg(ThighR, ShinR)};
}

}  // namespace models::city
