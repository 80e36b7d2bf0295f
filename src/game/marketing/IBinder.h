#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/render/Renderer.h"

namespace Marketing::DIY {

/// A model of a customisation video that takes the colours its buttons pick.
class IBinder {
public:
    /// Type 1 is the main colour, 2 the texture's; a binder takes only its own kind.
    virtual void Recolor(int buttonType, int selectionIndex, engine::Color color) = 0;
    /// Remembers the colour without painting it.
    virtual void PassColor(engine::Color color) = 0;

protected:
    ~IBinder() = default;
};

/// The materials of one renderer that a binder paints.
struct Recolorable {
    engine::Ref<engine::Renderer> targetRenderer;  ///< The binder's own renderer when none is set.
    std::vector<int> materialIndexes;              ///< None listed: nothing is painted.
};

}  // namespace Marketing::DIY
