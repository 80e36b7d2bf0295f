#include "content/scenes/voxels/VoxelShowcase.h"

#include "content/scenes/voxels/Stations.h"

namespace scenes {
namespace {

constexpr engine::Vec3 Eye{0, 5, -11}, Target{0, 1.7f, 0};

const Page Stations[] = {
    // clang-format off
    {"FRAGMENTS", BuildFragmentStation, Eye, Target},
    {"SHAPES", BuildShapeStation, Eye, Target},
    {"ISLANDS", BuildIslandStation, Eye, Target},
    {"RUBBLE", BuildRubbleStation, Eye, Target},
    // clang-format on
};

}  // namespace

void BuildVoxelShowcase(engine::Scene& scene) {
    BuildShowroom(scene, Stations);
}

}  // namespace scenes
