#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

/// Numbered boxes, gathered anew each step, among which overlapping pairs are found by a sweep along z.
/// It keeps its memory when cleared.
class BoxSet {
public:
    void Clear() {
        _boxes.clear();
        _sorted = false;
    }
    void Add(const Bounds& bounds, uint32_t id) { _boxes.push_back({bounds, id}); }

    /// Calls `visit(id, otherId)` once for each box of this set that overlaps one of `other`, which may be this set.
    template <class Visit>
    void ForEachOverlap(BoxSet& other, Visit visit) {
        const auto flipped = [&](uint32_t theirs, uint32_t ours) { visit(ours, theirs); };
        if (&other == this) {
            Sort();
            for (auto box = _boxes.begin(); box != _boxes.end(); ++box) Scan(*box, box + 1, _boxes.end(), visit);
        } else if (std::min(_boxes.size(), other._boxes.size()) <= NotWorthSorting) {
            for (const Box& ours : _boxes)
                for (const Box& theirs : other._boxes)
                    if (ours.bounds.Overlaps(theirs.bounds)) visit(ours.id, theirs.id);
        } else {
            Sort();
            other.Sort();
            auto ours = _boxes.begin(), theirs = other._boxes.begin();
            while (ours != _boxes.end() && theirs != other._boxes.end()) {
                if (ours->bounds.min.z < theirs->bounds.min.z)
                    Scan(*ours++, theirs, other._boxes.end(), visit);
                else
                    Scan(*theirs++, ours, _boxes.end(), flipped);
            }
        }
    }

private:
    static constexpr size_t NotWorthSorting = 8;

    struct Box {
        Bounds bounds;
        uint32_t id;
    };
    using Iterator = std::vector<Box>::const_iterator;

    void Sort() {
        if (!_sorted) std::ranges::sort(_boxes, {}, [](const Box& box) { return box.bounds.min.z; });
        _sorted = true;
    }

    template <class Visit>
    static void Scan(const Box& box, Iterator next, Iterator end, const Visit& visit) {
        for (; next != end && next->bounds.min.z <= box.bounds.max.z; ++next)
            if (box.bounds.Overlaps(next->bounds)) visit(box.id, next->id);
    }

    std::vector<Box> _boxes;
    bool _sorted = false;
};

}  // namespace engine::physics
