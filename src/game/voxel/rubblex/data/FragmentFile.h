#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/voxel/rubblex/data/VoxelData.h"

namespace engine {
class Generator;
}

namespace Rubblex {

/// How a model breaks: for each fragment, the indexes of its cells. A fragment's place here is its key in the save.
using FragmentList = std::vector<std::vector<int>>;

/// The text file beside a .vox file that holds one model's fragments, as in "1,2;5,6,7".
namespace FragmentFile {

/// Model 1 of "parts.vox" has "parts_1.txt".
std::string PathOf(std::string voxPath, int modelIndex);
/// Whatever is not the index of one of `cellCount` cells is left out. An entry that comes out empty keeps its place.
FragmentList Parse(std::string_view text, int cellCount);
std::string Format(const FragmentList& fragments);

}  // namespace FragmentFile

/// A ball, its surface included.
struct SimpleSphere {
    engine::Vec3 centerPoint;
    float radius = 0;

    bool IsInsideSphere(engine::Vec3 point) const {
        return glm::dot(point - centerPoint, point - centerPoint) <= radius * radius;
    }
};

/// The active cell round which the next fragment is cut, or `VoxelData::None`.
int GetNext(const VoxelData& data);
/// Cuts a grid up with balls of random size. None when it would take a fragment for every cell.
std::optional<FragmentList> CutFragments(VoxelData data, float minRadius, float maxRadius, engine::Generator& random);

}  // namespace Rubblex
