#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Things that run for a while and are reached by handle, kept in the order they were added. An item never moves, and
/// one that is retired stays in memory until the next `Sweep`, so it may retire itself from its own callback.
template <class T>
class SlotPool {
public:
    struct Slot : T {
        Handle id;
        bool live = false;
    };

    Slot& Add() {
        if (_free.empty()) {
            _free.push_back(&_slots.emplace_back());
            _slots.back().id.index = uint32_t(_slots.size() - 1);
        }
        Slot& slot = *_order.emplace_back(_free.back());
        _free.pop_back();
        ++slot.id.generation;
        slot.live = true;
        return slot;
    }

    /// Room for that many more to be added before any is retired.
    void Reserve(size_t count) {
        while (_free.size() < count) {
            _free.push_back(&_slots.emplace_back());
            _slots.back().id.index = uint32_t(_slots.size() - 1);
        }
        _order.reserve(_order.size() + count);
    }

    /// Null once it has been retired.
    Slot* Find(Handle id) {
        if (id.index >= _slots.size()) return nullptr;
        Slot& slot = _slots[id.index];
        return slot.live && slot.id == id ? &slot : nullptr;
    }

    /// Visits those that are live, but not those that are added meanwhile.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (size_t i = 0, count = _order.size(); i < count; ++i) {
            if (_order[i]->live) visit(*_order[i]);
        }
    }

    /// Not from inside `ForEach`.
    void Sweep() {
        std::erase_if(_order, [this](Slot* slot) {
            if (slot->live) return false;
            const T blank{};
            static_cast<T&>(*slot) = blank;  // Copied, so that its lists keep their room for the next tenant.
            _free.push_back(slot);
            return true;
        });
    }

private:
    std::deque<Slot> _slots;
    std::vector<Slot*> _order;
    std::vector<Slot*> _free;
};

}  // namespace engine
