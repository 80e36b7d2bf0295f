#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transient.h"

namespace engine {

/// A member's place in a roster. A copy of the member has none.
using RosterPlace = Transient<uint32_t>;

/// The components that a system visits, packed tightly. Joining and leaving take constant time and change the order,
/// so neither may happen during a walk. `Place` is the field in which a member remembers where it is.
template <class T, RosterPlace T::*Place>
class Roster {
public:
    void Add(T& member) {
        _members.push_back(&member);
        member.*Place = uint32_t(_members.size());
    }

    void Remove(T& member) {
        const uint32_t place = member.*Place;
        if (place == 0) return;
        _members[place - 1] = _members.back();
        _members.back()->*Place = place;
        _members.pop_back();
        member.*Place = 0u;
    }

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<T*> _members;
};

}  // namespace engine
