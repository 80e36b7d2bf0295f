#pragma once

#include "engine/Core.h"

enum class SliceableType : int { Enemy = 0, MoneyTank = 1 };

/// Tells what a piece was cut from, and how many cuts it took.
class SliceablePart : public engine::Component {
public:
    int SlicedCount() const { return _slicedCount; }
    ::SliceableType SliceableType() const { return _sliceableType; }

    void SetSliceablePart(int slicedCount, ::SliceableType sliceableType) {
        _slicedCount = slicedCount;
        _sliceableType = sliceableType;
    }

private:
    int _slicedCount = 0;
    ::SliceableType _sliceableType = ::SliceableType::Enemy;
};
