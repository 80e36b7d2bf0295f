#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Places its active children in a row, a column or a grid, from the top left. They keep their own sizes.
class LayoutGroup : public Component {
public:
    static constexpr int OneRow = 0;

    int columns = OneRow;
    Vec2 spacing;
    Vec2 padding;
    Vec2 align{0.5f, 0.5f};  ///< Where the children go when there is room to spare: (0, 1) is the top left.
    bool fitWidth = false;   ///< Its own `UiRect` takes the children's width.
    bool fitHeight = false;
    bool hugsTexts = false;  ///< A text takes only the room of its words; one without a box always does.

    /// The interface does this every frame.
    void Arrange();
};

}  // namespace engine
