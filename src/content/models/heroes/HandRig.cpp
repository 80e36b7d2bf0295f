/*
 * Turns a hand's style and gesture into geometry. BareHand builds each segment in the space of its
 * own bone and tags it with that bone's index; Joints turns a HandPose into one local transform
 * per bone; Posed chains those transforms and moves the vertices. Shapes and joints read the same
 * finger table, so each segment ends where the next bone begins. Sleeve and the functions built on
 * it make the rings and straps that go round the forearm.
 */
#include "content/models/heroes/HandRig.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

struct Finger {
    Vec3 root;
    float length, radius;
};

// Index finger first, as in HandPose::curl. Both the bone numbers and the direction of the fan
// depend on this order.
constexpr std::array<Finger, 4> Fingers{{
    {{0.39f, 0.02f, 0.95f}, 0.86f, 0.145f},
    {{0.13f, 0.04f, 1.00f}, 0.94f, 0.15f},
    {{-0.13f, 0.03f, 0.97f}, 0.86f, 0.145f},
    {{-0.39f, 0.00f, 0.89f}, 0.68f, 0.13f},
}};
// The shares add up to 1, so a finger's three segments make up its full length.
constexpr std::array<float, 3> SegmentShare{0.44f, 0.31f, 0.25f};
// Bend of each joint at a curl of 1. A curl of 0.5 gives 31, 52.5 and 35 degrees from the root to
// the tip.
constexpr std::array<float, 3> ClenchedDegrees{62, 105, 70};
constexpr Finger Thumb{{0.3f, 0, 0.28f}, 0.84f, 0.17f};
constexpr float ArmPitch = -10;
/// The camera is nearest to the elbow, which would upstage the hand at its true size.
constexpr float ArmScale = 0.8f;

Shape Segment(const HandStyle& style, float length, float rootRadius, float endRadius) {
    const Shape limb =
        Limb({}, {0, 0, length}, rootRadius * style.plumpness, endRadius * style.plumpness, style.chiselled ? 5 : 7);
    return style.chiselled ? limb.Faceted() : limb;
}

/// Darkens flanks and undersides. The sun stands behind the camera, and alone would leave the fingers one flat shape.
Shape Shaded(Shape shape) {
    constexpr Color Shade = Color::Hex(0x9E94B8);
    for (Shape::Vertex& vertex : shape.vertices) {
        // Upward faces count most, front and back ones partly. The value blended is 1.05 for a
        // face looking up, 0.35 for one looking sideways and -0.35 for one looking down. Glow is
        // added on top, so glowing parts keep their colour. The normals are still in bone space,
        // so the shading travels with a finger when it bends.
        const float exposure = vertex.normal.y + 0.6f * std::abs(vertex.normal.z);
        vertex.color = vertex.color * Lerp(Shade, Color{}, SmoothStep(0.35f + 0.7f * exposure + vertex.glow));
    }
    return shape;
}

Shape Palm(const HandStyle& style) {
    const Shape slab = Box({1.1f, 0.46f * style.plumpness, 1.2f}, 0.22f, style.chiselled ? 1 : 2).Move(0, 0, 0.48f);
    // Narrows the palm to 0.8 at the wrist and makes it thicker there than at the knuckles. The
    // slab runs from z = -0.12 to 1.08, so the blend has to continue beyond 0 and 1 to keep the
    // sides straight.
    const Shape palm = slab.Warp(
        [](Vec3 p) { return Vec3(p.x * LerpUnclamped(0.8f, 1.0f, p.z), p.y * LerpUnclamped(1.2f, 0.92f, p.z), p.z); });
    return (style.chiselled ? palm.Faceted() : palm).Paint(style.palm).Bone(bone::Wrist);
}

}  // namespace

// Every parent comes before its children in the array, and Posed relies on that.
std::array<Joint, bone::Count> Joints(const HandPose& pose) {
    std::array<Joint, bone::Count> joints;
    joints[bone::Arm] = {-1, {}, Euler(ArmPitch, 0, 0), ArmScale};
    // The inverse scale undoes ArmScale for the wrist and all bones below it, so only the forearm
    // shrinks. Its origin is the wrist itself, so the two stay joined.
    joints[bone::Wrist] = {bone::Arm, {}, Euler(-pose.lift, 0, pose.roll), 1 / ArmScale};
    for (int f = 0; f < 4; ++f) {
        const int first = bone::Fingers + 3 * f;
        const float curl = pose.curl[f];
        // The factor runs 1.5, 0.5, -0.5, -1.5 from the index to the little finger, so a spread of
        // 6 sets neighbours 6 degrees apart. Curling closes the fan, and a clenched finger has
        // none.
        const float fan = pose.spread * (1.5f - float(f)) * (1 - Clamp01(curl));
        joints[first] = {bone::Wrist, Fingers[f].root, Euler(curl * ClenchedDegrees[0], fan, 0)};
        for (int j = 1; j < 3; ++j) {
            const Vec3 position{0, 0, Fingers[f].length * SegmentShare[j - 1]};
            joints[first + j] = {first + j - 1, position, Euler(curl * ClenchedDegrees[j], 0, 0)};
        }
    }
    // Hands stand a little more than a palm's width apart in the row, so the thumb points forward along the index
    // finger rather than out: splayed, it would reach into the next hand, whichever side of it faces this one.
    const float tuck = pose.thumbCurl;
    joints[bone::Thumb] = {bone::Wrist, Thumb.root, Euler(-14 + 30 * tuck, 20 - 12 * tuck, -50)};
    // The 0.6 must match the ball of the thumb in BareHand and ShadowHand, or the thumb's end
    // would come away from it.
    joints[bone::Thumb + 1] = {bone::Thumb, {0, 0, Thumb.length * 0.6f}, Euler(14 + 50 * tuck, 0, 0)};
    return joints;
}

Shape Posed(const Shape& hand, const HandPose& pose) {
    std::vector<Mat4> matrices;
    for (const Joint& joint : Joints(pose)) {
        const Mat4 local = Compose(joint.position, joint.rotation, Vec3(joint.scale));
        // The parent's matrix is read from the list being filled, so a joint listed before its
        // parent would read past the end.
        matrices.push_back(joint.parent < 0 ? local : matrices[joint.parent] * local);
    }
    Shape posed = hand;
    for (Shape::Vertex& vertex : posed.vertices) {
        vertex.position = TransformPoint(matrices[vertex.bone], vertex.position);
        vertex.normal = Normalized(TransformVector(matrices[vertex.bone], vertex.normal));
    }
    return posed;
}

Shape BareHand(const HandStyle& style) {
    Shape hand = Palm(style);
    for (int f = 0; f < 4; ++f) {
        for (int j = 0; j < 3; ++j) {
            const float length = Fingers[f].length * SegmentShare[j];
            // Each segment starts a little thicker than the last one ends, so that the joints show.
            const float radius = Fingers[f].radius * (1.04f - 0.05f * float(j));
            // Knuckle and joint pieces sit at the start of their segment, the tip at the end of
            // the last one. All are joined to the segment before it gets its bone, so they bend
            // with it.
            const Shape worn = j == 0 ? style.knuckle : j == 1 ? style.joint : style.tip.Move(0, 0, length);
            const Shape segment = Segment(style, length, radius, radius * (j < 2 ? 0.8f : 0.9f)).Paint(style.finger[j]);
            hand += (segment + worn).Bone(bone::Fingers + 3 * f + j);
        }
    }
    const float ball = Thumb.length * 0.6f, end = Thumb.length - ball;
    hand += Segment(style, ball, Thumb.radius * 1.25f, Thumb.radius * 0.76f).Paint(style.palm).Bone(bone::Thumb);
    const Shape thumbEnd = Segment(style, end, Thumb.radius * 0.88f, Thumb.radius * 0.8f).Paint(style.finger[2]);
    return Shaded(hand + (thumbEnd + style.tip.Move(0, 0, end)).Bone(bone::Thumb + 1));
}

Shape ShadowHand() {
    const auto stick = [](float length, float radius) {
        // Each stick runs 0.05 past both ends, so that neighbours still overlap when a joint
        // bends.
        return Sleeve({{radius, -0.05f}, {radius * 0.9f, length + 0.05f}}, 4);
    };
    Shape hand = Sleeve({{0, -1.6f}, {0.44f, -1.3f}, {0.33f, 0.1f}}, 6) +
                 Box({0.9f, 0.3f, 1}).Move(0, 0, 0.5f).Bone(bone::Wrist);
    for (int f = 0; f < 4; ++f) {
        for (int j = 0; j < 3; ++j)
            hand += stick(Fingers[f].length * SegmentShare[j], Fingers[f].radius).Bone(bone::Fingers + 3 * f + j);
    }
    return hand + stick(Thumb.length * 0.6f, Thumb.radius).Bone(bone::Thumb) +
           stick(Thumb.length * 0.4f, Thumb.radius * 0.8f).Bone(bone::Thumb + 1);
}

Shape Sleeve(const Outline& profile, int sides) {
    // The lathe spins round y; the quarter turn lays that axis along z, which is why a profile's
    // second number is a z.
    return Lathe(profile, sides).Turn(90, 0, 0);
}

Shape Forearm(float elbowRadius, float wristRadius, int sides) {
    return Sleeve({{0, -1.62f},
                   {elbowRadius * 0.55f, -1.56f},
                   {elbowRadius * 0.92f, -1.38f},
                   {elbowRadius, -1.1f},
                   {wristRadius, -0.1f},
                   {wristRadius * 0.7f, 0.1f}},
                  sides);
}

Shape Band(float z, float radius, float thickness, int sides) {
    return Torus(radius, thickness, sides, 4).Turn(90, 0, 0).Move(0, 0, z);
}

Shape Strap(float z, float radius, float width, int sides) {
    // The cap keeps the bevels of a narrow strap from meeting. A width of 0.2 gets the full 0.04,
    // while 0.14 gets 0.035, and at least half the width stays flat. The edges sink 0.2 inwards
    // and no inner face is made, so the radius must be greater than that.
    const float half = width / 2, bevel = std::min(0.04f, half / 2);
    return Sleeve({{radius - 0.2f, z - half},
                   {radius - bevel, z - half},
                   {radius, z - half + bevel},
                   {radius, z + half - bevel},
                   {radius - bevel, z + half},
                   {radius - 0.2f, z + half}},
                  sides);
}

Shape Bracelet(const Shape& charm, int count, float z, float radius) {
    // The charm is lifted off the axis before it is copied round it, so its own y points outwards
    // in every copy.
    return charm.Move(0, radius, z).Around(count, axis::Forward);
}

}  // namespace models
