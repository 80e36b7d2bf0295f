/*
 * Works out a rectangle from its parent's, and keeps the object at its place relative to its
 * anchor. Sizes and anchor points are computed afresh on each call, up the chain of parents for as
 * long as anchors differ. What was last placed is remembered, and FollowAnchor compares against it
 * to tell a moved anchor from a moved object.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/system/Surface.h"

namespace engine {

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::Size() const {
    // With anchors 0 and 1 along x, a parent 400 wide and a size of -20, the width is 380.
    return anchorMin == anchorMax ? size : size + ParentRect().Size() * (anchorMax - anchorMin);
}

Rect UiRect::LocalRect() const {
    const Vec2 whole = Size();
    return {-whole * pivot, whole * (1.0f - pivot)};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 UiRect::AnchoredPosition() {
    FollowAnchor();
    return _localPosition - _anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // Makes the FollowAnchor below only record the new place; otherwise it could add the anchor's
    // latest shift to a position that already includes it.
    _isPlaced = false;
    Object().SetLocalPosition({AnchorPoint() + position, Object().LocalPosition().z});
    FollowAnchor();
}

void UiRect::FollowAnchor() {
    SceneObject& object = Object();
    const Vec2 anchorPoint = AnchorPoint();
    // An object that was given both a new parent and a new position is where it is meant to be.
    const bool wasPutThere = object.Parent() != _parent && Vec2(object.LocalPosition()) != _localPosition;
    // The first call has nothing to compare with, so it moves nothing.
    if (_isPlaced && !wasPutThere && anchorPoint != _anchorPoint)
        object.SetLocalPosition(object.LocalPosition() + Vec3(anchorPoint - _anchorPoint, 0));

    _anchorPoint = anchorPoint;
    _localPosition = object.LocalPosition();
    _parent = object.Parent();
    _isPlaced = true;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::Of(Object());
    const std::optional<Ray> ray = canvas ? canvas->RayThrough(screenPoint) : std::nullopt;
    return ray ? Surface(Object().Matrix()).Cast(*ray).value_or(Vec2()) : Vec2();
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    const Vec3 point = Object().ToWorld({localPoint, 0});
    const Ref<Canvas> canvas = Canvas::Of(Object());
    return canvas ? canvas->ToScreen(point) : Vec2(point);
}

}  // namespace engine
