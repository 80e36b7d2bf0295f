#pragma once

#include "engine/core/List.h"

namespace engine {

/// The last few things that happened, oldest first. It never grows past its first memory.
template <class T, int Capacity = 64>
class RecentList : public List<T> {
public:
    RecentList() { this->reserve(Capacity); }

    void Add(T item) {
        if (this->Count() == Capacity) this->RemoveAt(0);
        this->push_back(std::move(item));
    }
};

}  // namespace engine
