#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The rectangle of an interface object, in the units of its canvas, y up. Its pivot is the object's own position, so
/// the object may be moved, turned, scaled and tweened like any other; when its anchor moves, it is carried along.
class UiRect : public Component {
public:
    /// Fractions of the parent's rectangle. Along an axis where they differ, this one stretches with the parent.
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Added to the span between the anchors.
    Vec2 size{100, 100};

    /// With the span between the anchors.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// Where a screen point falls on this rectangle's plane, in the object's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;

    /// Moves the object by as much as its anchor has moved since the last call. The interface does this every frame.
    void FollowAnchor();

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    // As they were when the object was last placed.
    Vec2 _anchorPoint;
    Vec2 _localPosition;
    Ref<SceneObject> _parent;
    bool _isPlaced = false;
};

}  // namespace engine
