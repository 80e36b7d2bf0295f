#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

class UiRect;

/// Lets a child that is larger than this object's `UiRect` be dragged, flung and wheeled about. It springs back when
/// pulled past an end. Give the object a `Mask` too.
class ScrollList : public Control {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;

    /// From (0, 0), with the content's top left showing, to (1, 1) at its bottom right.
    Vec2 Progress() const;
    void ScrollTo(Vec2 progress);
    /// Brings a descendant of the content as near to the middle as it can come.
    void ScrollTo(const SceneObject& item);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { _velocity = {}; }
    bool TakesDrag(Vec2 direction) const override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _isDragged = false; }
    void OnWheel(float notches) override;

    /// The local positions of the content that leave no gap.
    Rect Travel() const;
    Vec2 Offset() const;
    /// Along the axes that scroll.
    void SetOffset(Vec2 offset);

    Vec2 _velocity;  ///< Units a second.
    Vec2 _grip;      ///< From the pointer to the content.
    bool _isDragged = false;
};

}  // namespace engine
