/*
 * Scrolls by moving the content's local position within the range that Travel works out from the
 * two rectangles. A drag sets the position from the pointer and measures a velocity; once it ends,
 * OnLateFrame coasts on with that velocity and draws the content back from beyond an end.
 * Scrolling by wheel or by call stops the coasting.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Used as exp(-rate * seconds), so the frame rate hardly matters: at 2.5, about 8% of the speed is
// left after a second.
constexpr float Friction = 2.5f;  // Rates of decay, a second.
constexpr float SpringRate = 14;
constexpr float VelocityRate = 25;
constexpr float LongestPull = 120;  // Units past an end.
constexpr float UnitsPerNotch = 80;

Vec2 Within(const Rect& rect, Vec2 point) {
    return glm::clamp(point, rect.min, rect.max);
}

}  // namespace

// With a view from -150 to 150 and content from -500 to 500, y runs from -350, where the tops
// meet, to 350, where the bottoms do. Content smaller than the view has no spare, and the range
// shrinks to a single point.
Rect ScrollList::Travel() const {
    const Rect view = Get<UiRect>()->LocalRect(), inner = content->LocalRect();
    const Vec2 topLeft(view.min.x - inner.min.x, view.max.y - inner.max.y);
    const Vec2 spare = glm::max(inner.Size() - view.Size(), 0.0f);
    return {topLeft - Vec2(spare.x, 0), topLeft + Vec2(0, spare.y)};
}

Vec2 ScrollList::Offset() const {
    return content->Object().LocalPosition();
}

void ScrollList::SetOffset(Vec2 offset) {
    const Vec3 old = content->Object().LocalPosition();
    const Vec3 position(horizontal ? offset.x : old.x, vertical ? offset.y : old.y, old.z);
    if (position != old) content->Object().SetLocalPosition(position);
}

// The x ends are swapped, because content moves left to show its right side but up to show its
// bottom.
Vec2 ScrollList::Progress() const {
    const Rect travel = Travel();
    return {InverseLerp(travel.max.x, travel.min.x, Offset().x), InverseLerp(travel.min.y, travel.max.y, Offset().y)};
}

void ScrollList::ScrollTo(Vec2 progress) {
    // Travel reads sizes that the layout may still change, so that comes first.
    LayOutInterface();
    const Rect travel = Travel();
    SetOffset({Lerp(travel.max.x, travel.min.x, progress.x), Lerp(travel.min.y, travel.max.y, progress.y)});
    _velocity = {};
}

void ScrollList::ScrollTo(const SceneObject& item) {
    LayOutInterface();
    const Vec2 inContent = content->Object().ToLocal(item.Position());
    SetOffset(Within(Travel(), Get<UiRect>()->LocalRect().Center() - inContent));
    _velocity = {};
}

bool ScrollList::TakesDrag(Vec2 direction) const {
    return content && IsInteractable() && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollList::OnDragStart(const PointerEvent& event) {
    _isDragged = true;
    _velocity = {};
    // Keeps the content at the same distance from the pointer, so it does not jump when the drag
    // starts.
    _grip = Offset() - Get<UiRect>()->ScreenToLocal(event.position);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    const Vec2 before = Offset(), wanted = Get<UiRect>()->ScreenToLocal(event.position) + _grip;
    const Vec2 allowed = Within(Travel(), wanted), pull = wanted - allowed;
    // Resistance past an end: a pull of 240 moves the content 60, and no pull reaches 120.
    SetOffset(allowed + pull * LongestPull / (glm::abs(pull) + 2 * LongestPull));

    // A frame of no length would divide by zero. The blend evens out jerks from one frame to the
    // next.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0)
        _velocity = Lerp(_velocity, (Offset() - before) / seconds, VelocityRate * seconds);
}

void ScrollList::OnWheel(float notches) {
    SetOffset(Within(Travel(), Offset() + Vec2(notches, -notches) * UnitsPerNotch));
    _velocity = {};
}

void ScrollList::OnLateFrame() {
    if (_isDragged || !content) return;
    content->FollowAnchor();

    const float seconds = Time::UnscaledDelta();
    const Vec2 coasted = Offset() + _velocity * seconds, allowed = Within(Travel(), coasted);
    Vec2 pull = (coasted - allowed) * std::exp(-SpringRate * seconds);
    // Past an end the speed dies away at 28 a second instead of 2.5, so the spring soon wins.
    _velocity *= std::exp(-(coasted == allowed ? Friction : 2 * SpringRate) * seconds);
    // Decay alone never reaches zero; these cut-offs bring the list to rest.
    if (glm::length(_velocity) < 1) _velocity = {};
    if (glm::length(pull) < 0.1f) pull = {};
    SetOffset(allowed + pull);
}

// Without this, a list disabled in mid-drag would come back still counting as dragged, and
// OnLateFrame would do nothing.
void ScrollList::OnDisable() {
    _isDragged = false;
    _velocity = {};
}

}  // namespace engine
