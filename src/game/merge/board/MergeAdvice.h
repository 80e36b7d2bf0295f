#pragma once

#include "engine/Core.h"

class GridPart;

/// A drag that makes the chosen hero stronger, or leads there.
struct MergeAdvice {
    enum class Purpose { Merge, FillSlot, ClearSlot };

    Purpose purpose;
    engine::Ref<GridPart> from, to;
};

/// None when the board and the chosen hero's slots are as good as they can be made.
std::optional<MergeAdvice> AdviseMove();
