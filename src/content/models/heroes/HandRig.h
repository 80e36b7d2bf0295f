#pragma once

#include <array>

#include "content/kit/Shape.h"

// The anatomy all heroes share: a left hand, palm down, with its wrist at the origin and its fingers along z.
// Lengths are in palm widths. The forearm reaches back to z = -1.5 and the knuckles stand at z = 1.

namespace models {

namespace bone {
inline constexpr int Arm = 0, Wrist = 1;
inline constexpr int Fingers = 2;  ///< Three joints each, from the index finger to the little one.
inline constexpr int Thumb = Fingers + 4 * 3;
inline constexpr int Count = Thumb + 2;
}  // namespace bone

/// A gesture. Angles are degrees; a curl runs from 0, straight, to 1, clenched.
struct HandPose {
    float lift = 20;              ///< The hand bent back at the wrist.
    float roll = 0;               ///< The thumb's side turned up.
    std::array<float, 4> curl{};  ///< From the index finger to the little one.
    float spread = 6;             ///< Between neighbouring fingers.
    float thumbCurl = 0;
};

/// Where a bone stands in its parent.
struct Joint {
    int parent = -1;
    engine::Vec3 position;
    engine::Quat rotation;
    float scale = 1;
};

std::array<Joint, bone::Count> Joints(const HandPose& pose);
/// Moves each vertex from the space of its bone to where the gesture puts it.
kit::Shape Posed(const kit::Shape& hand, const HandPose& pose);

/// What a hand is made of.
struct HandStyle {
    engine::Color palm;
    std::array<engine::Color, 3> finger;  ///< From the knuckle to the tip.
    float plumpness = 1;
    bool chiselled = false;  ///< Cut in facets, as from stone.
    kit::Shape knuckle;      ///< Worn at the root of each finger.
    kit::Shape joint;        ///< Worn at the middle joint of each finger.
    kit::Shape tip;          ///< Worn at the end of each finger and the thumb.
};

/// Palm, fingers and thumb, each in the space of its bone.
kit::Shape BareHand(const HandStyle& style);
/// A rough hand and forearm that fits inside every hero's, to cast its shadow.
kit::Shape ShadowHand();
/// Spins (radius, z) points, listed from the elbow to the wrist, round the forearm.
kit::Shape Sleeve(const kit::Outline& profile, int sides = 14);
/// A plain forearm with a rounded elbow.
kit::Shape Forearm(float elbowRadius = 0.52f, float wristRadius = 0.38f, int sides = 14);
/// A ring round the forearm.
kit::Shape Band(float z, float radius, float thickness, int sides = 14);
/// A flat strap round the forearm.
kit::Shape Strap(float z, float radius, float width, int sides = 14);
/// Copies of something that stands on the forearm, all the way round it.
kit::Shape Bracelet(const kit::Shape& charm, int count, float z, float radius);

}  // namespace models
