#pragma once

#include <variant>

#include "engine/core/Math.h"

namespace Cubrix::Data {

enum class DestructionType { Sphere = 0, Line = 1, Cube = 2 };

/// A shape to be knocked out of a voxel object.
struct DestructionData {
    DestructionType destructionType = DestructionType::Sphere;
    engine::Vec3 start, end;  ///< In the world, until the object turns them into cells. Only a line has an end.
    float range = 0;          ///< A radius, or half a cube's side; always in cells.

    bool IsValidData() const { return range >= 1; }
};

namespace Args {

/// What a voxel object's listeners hear of a hit before it lands.
struct VoxDestructionEventArgs {
    bool BlockDestruction = false;  ///< Set it to refuse the hit.
    DestructionData DestructionDate;
};

}  // namespace Args

namespace Fragmenter {

/// How a hit is cut into rounded pieces. A piece reaches the square root of its radius, in cells.
struct SphereFragmenterData {
    int minSphereRadius = 5;
    int maxSphereRadius = 10;    ///< Never quite reached.
    float fragmentCover = 0.5f;  ///< Pieces for each hit voxel, times the mean radius.
};

/// How a hit is scattered as single voxels.
struct VoxelFragmenterData {
    float cover = 0.5f;  ///< The share of the hit voxels that fly.
};

/// What a hit may bring along in place of its object's own settings.
using FragmenterSettings = std::variant<std::monostate, SphereFragmenterData, VoxelFragmenterData>;

}  // namespace Fragmenter
}  // namespace Cubrix::Data

namespace Cubrix {
using Data::DestructionData, Data::DestructionType, Data::Args::VoxDestructionEventArgs;
using Data::Fragmenter::FragmenterSettings, Data::Fragmenter::SphereFragmenterData,
    Data::Fragmenter::VoxelFragmenterData;
}  // namespace Cubrix
