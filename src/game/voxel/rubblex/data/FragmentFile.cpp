/*
 * Writes fragment lists as text, reads them back, and makes new ones by carving balls out of a
 * grid. A fragment is known by its place in the list, so both text directions keep the order and
 * the empty entries between others. CutFragments empties its own copy of the grid as it goes, and
 * GetNext looks at that copy for the next seed, so no cell lands in two fragments.
 */
#include "game/voxel/rubblex/data/FragmentFile.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

using namespace engine;

namespace Rubblex {
namespace {

/// An empty text has no pieces.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Runs until a piece has reached the end of the text, so "1,2;" still gives a last, empty
    // piece.
    for (size_t start = 0, end = 0; end < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
    }
    return pieces;
}

}  // namespace

std::string FragmentFile::PathOf(std::string voxPath, int modelIndex) {
    constexpr std::string_view Extension = ".vox";
    const std::string ending = fmt::format("_{}.txt", modelIndex);
    // The search goes on behind the inserted ending: in "parts.vox" the match is at 5, and the
    // next look starts at 11.
    for (size_t at = 0; (at = voxPath.find(Extension, at)) != std::string::npos; at += ending.size()) {
        voxPath.replace(at, Extension.size(), ending);
    }
    return voxPath;
}

FragmentList FragmentFile::Parse(std::string_view text, int cellCount) {
    FragmentList fragments;
    for (const std::string_view entry : SplitAt(text, ';')) {
        std::vector<int>& cells = fragments.emplace_back();
        for (const std::string_view number : SplitAt(entry, ',')) {
            // Text that is no number becomes -1 and fails the same range check as a bad index.
            // With 8 cells, "1,9;;3" gives {1}, {} and {3}.
            const int index = ParseInt(number).value_or(VoxelData::None);
            if (index >= 0 && index < cellCount) cells.push_back(index);
        }
    }
    return fragments;
}

std::string FragmentFile::Format(const FragmentList& fragments) {
    std::vector<std::string> entries;
    for (const std::vector<int>& cells : fragments) entries.push_back(fmt::to_string(fmt::join(cells, ",")));
    return fmt::to_string(fmt::join(entries, ";"));
}

int GetNext(const VoxelData& data) {
    std::optional<Int3> seed;
    voxel::ForCells(data.Size, [&](Int3 cell, int index) {
        // Being smaller on one axis is enough to take over, so the result depends on the visiting
        // order: after (5,0,0), (0,1,0) wins by its x, and then (3,0,1) by its y.
        if (data.Blocks[index].active && (!seed || glm::any(glm::lessThan(cell, *seed)))) seed = cell;
    });
    return seed ? data.To1D(*seed) : VoxelData::None;
}

std::optional<FragmentList> CutFragments(VoxelData data, float minRadius, float maxRadius, Generator& random) {
    FragmentList fragments;
    for (int seed = GetNext(data); seed != VoxelData::None; seed = GetNext(data)) {
        // The seed is the centre and so lies within its own ball whatever the radius. Each round
        // therefore empties at least one cell, and the loop comes to an end.
        const SimpleSphere sphere{data.To3D(seed), random.Range(minRadius, maxRadius)};
        std::vector<int>& cells = fragments.emplace_back();
        voxel::ForCells(data.Size, [&](Int3 cell, int index) {
            if (!data.Blocks[index].active || !sphere.IsInsideSphere(cell)) return;
            cells.push_back(index);
            data.Blocks[index] = {};
        });
        if (int(fragments.size()) >= data.CellCount()) return std::nullopt;
    }
    return fragments;
}

}  // namespace Rubblex
