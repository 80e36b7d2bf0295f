#pragma once

#include <array>

#include "content/kit/Shape.h"

// The bandits who stand in the heroes' way. All face along z with their feet at the origin.

namespace models {

/// The bones of a bandit, as `Shape::Bone` counts them.
enum BanditBone { Hips, Head, ArmL, ForearmL, ArmR, ForearmR, ThighL, ShinL, ThighR, ShinR, BanditBoneCount };

struct BanditJoint {
    const char* name;
    int parent;             ///< -1 for the hips.
    engine::Vec3 position;  ///< At rest, from the feet.
    engine::Vec3 end;       ///< Where the bone's limb ends.
};

inline constexpr std::array<BanditJoint, BanditBoneCount> BanditJoints{{
    {"Hips", -1, {0, 0.40f, 0}, {0, 0.68f, 0}},
    {"Head", Hips, {0, 0.68f, 0}, {0, 1.08f, 0}},
    {"ArmL", Hips, {-0.16f, 0.63f, 0}, {-0.22f, 0.50f, 0}},
    {"ForearmL", ArmL, {-0.22f, 0.50f, 0}, {-0.25f, 0.33f, 0}},
    {"ArmR", Hips, {0.16f, 0.63f, 0}, {0.22f, 0.50f, 0}},
    {"ForearmR", ArmR, {0.22f, 0.50f, 0}, {0.25f, 0.33f, 0}},
    {"ThighL", Hips, {-0.08f, 0.38f, 0}, {-0.09f, 0.21f, 0}},
    {"ShinL", ThighL, {-0.09f, 0.21f, 0}, {-0.09f, 0.04f, 0}},
    {"ThighR", Hips, {0.08f, 0.38f, 0}, {0.09f, 0.21f, 0}},
    {"ShinR", ThighR, {0.09f, 0.21f, 0}, {0.09f, 0.04f, 0}},
}};

enum class Headgear { Beanie, Cap, Helmet, Fedora, Horns };

struct BanditLook {
    engine::Color skin, hat, shirt, stripes, trousers;
    Headgear headgear = Headgear::Beanie;
    bool inCrowd = false;  ///< Built with as few triangles as will still look round.
};

kit::Shape Bandit(const BanditLook& look);
/// The same figure in a sixth of the triangles, for crowds down the road.
kit::Shape DistantBandit(const BanditLook& look);
kit::Shape BanditSkeleton();

/// Loops of white yarn round the y axis: thrown wide with `wrap` 0, and pulled tight with 1.
kit::Shape YarnTangle(float wrap);
kit::Shape LootSack();
/// The cord and the coin that go on the sack.
kit::Shape LootSackTrim();
/// Has the rider's hips over its origin.
kit::Shape Scooter();
/// These two are held in the right fist, and lie where that is at rest.
kit::Shape Blaster();
kit::Shape Club();

}  // namespace models
