#pragma once

#include "engine/scene/Component.h"

namespace engine {

class QuadWriter;

/// Something that the interface draws: an image or a text. An object has one at most.
class Graphic : public Component {
public:
    Color color;
    /// Whether its rectangle catches taps, for its own object's controls or for those above it.
    bool blocksPointer = false;
    /// Whether it keeps its colour under a button that greys out, as money keeps its gold on a price that cannot be
    /// paid yet.
    bool keepsColour = false;

    /// Writes its picture, in the object's own space. `rect` is empty when the object has no `UiRect`.
    virtual void Paint(QuadWriter& out, const std::optional<Rect>& rect) = 0;
};

}  // namespace engine
