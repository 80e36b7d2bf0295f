#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/voxel/Cells.h"

namespace voxel {

/// Finds the groups of solid cells that touch face to face, in one pass over the grid. Searching again reuses the
/// memory.
class IslandSearch {
public:
    using Label = uint32_t;
    static constexpr Label Empty = 0;
    static constexpr Label Anchored = 1;  ///< Everything that hangs together with an anchor, however many there are.
    static constexpr Label FirstIsland =
        2;  ///< The other groups count on from here, in the order of their first cells.

    /// `isSolid` is asked about an index, and `isAnchor` about the coordinates of a solid cell.
    template <class IsSolid, class IsAnchor>
    void Search(engine::Int3 size, IsSolid isSolid, IsAnchor isAnchor) {
        _parents = {Empty, Anchored};
        _groupOfCell.assign(size_t(size.x * size.y * size.z), Empty);
        const engine::Int3 step(1, size.x, size.x * size.y);
        ForCells(size, [&](engine::Int3 cell, int index) {
            if (!isSolid(index)) return;
            Label group = isAnchor(cell) ? Anchored : Empty;
            for (int axis = 0; axis < 3; ++axis) {
                if (cell[axis] > 0) group = Join(group, _groupOfCell[index - step[axis]]);
            }
            _groupOfCell[index] = group == Empty ? _parents.emplace_back(Label(_parents.size())) : group;
        });
        NumberIslands();
    }

    Label LabelOf(int index) const { return _parents[_groupOfCell[index]]; }
    int IslandCount() const { return _islandCount; }

private:
    Label Oldest(Label group) {
        while (_parents[group] != group) group = _parents[group] = _parents[_parents[group]];
        return group;
    }

    /// Either may be `Empty`.
    Label Join(Label a, Label b) {
        if (a == b || a == Empty || b == Empty) return std::max(a, b);
        a = Oldest(a), b = Oldest(b);
        return _parents[std::max(a, b)] = std::min(a, b);
    }

    /// Turns each group's entry into its label. A parent is older than its child, so it has got its own already.
    void NumberIslands() {
        _islandCount = 0;
        for (Label group = FirstIsland; group < _parents.size(); ++group) {
            _parents[group] = _parents[group] == group ? FirstIsland + _islandCount++ : _parents[_parents[group]];
        }
    }

    std::vector<Label> _groupOfCell;
    std::vector<Label> _parents;  ///< Groups that turn out to be one point at an older one, and the oldest at itself.
    int _islandCount = 0;
};

}  // namespace voxel
