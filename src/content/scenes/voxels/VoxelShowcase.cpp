/*
 * Lists the eleven voxel pages for the showroom and adds the sounds that they play. Each row joins
 * a title and an icon to the function that fills its stage.
 */
#include "content/scenes/voxels/VoxelShowcase.h"

#include "content/scenes/voxels/Stations.h"
#include "content/sounds/Rubble.h"

namespace scenes {
namespace {

// Shared by every page. The view drops 3.6 over a distance of 12.5, so it looks down by about 16
// degrees.
constexpr engine::Vec3 Eye{0, 5.5f, -12.5f}, Target{0, 1.9f, 0};

const Page Stations[] = {
    // clang-format off
    {"FRAGMENTS", "🧩", BuildFragmentStation, Eye, Target},
    {"SHAPES", "🔷", BuildShapeStation, Eye, Target},
    {"ISLANDS", "🏝", BuildIslandStation, Eye, Target},
    {"RUBBLE", "🧱", BuildRubbleStation, Eye, Target},
    {"FOUR WAYS", "🎂", BuildCakeStation, Eye, Target},
    {"BUILDERS", "🚀", BuildRocketStation, Eye, Target},
    {"PRE-CUT", "🐷", BuildPiggyBankStation, Eye, Target},
    {"COLLAPSE", "🌵", BuildCactusStation, Eye, Target},
    {"CRASH", "💥", BuildCrashStation, Eye, Target},
    {"SOUNDS", "📻", BuildRadioStation, Eye, Target},
    {"BOSS SAVE", "🤖", BuildRobotStation, Eye, Target},
    // clang-format on
};

}  // namespace

void BuildVoxelShowcase(engine::Scene& scene) {
    BuildShowroom(scene, Stations);
    sounds::BuildRubbleSounds(scene.Add("Rubble Sounds"));
}

}  // namespace scenes
