/*
 * Turns the pointer's place along a track into a value, and the value into the fill and the
 * handle's anchors. Presses, drags and calls all pass through SetValue, which clamps, shows and
 * then reports.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::SetValue(float value) {
    // NaN would slip through a clamp by comparisons, so it becomes the lower end.
    const float clamped = std::isnan(value) ? minValue : Clamp(value, minValue, maxValue);
    const bool changed = std::exchange(_value, clamped) != clamped;
    // Shown even when the value stays, since the ends or the parts may have changed.
    Show();
    if (changed) onChange.Raise(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The value is read off the handle's track, so that the handle stays under the finger.
    const Ref<UiRect> track = handle ? handle->Object().Parent()->Get<UiRect>() : Get<UiRect>();
    const Rect rect = track->LocalRect();
    const float share = InverseLerp(rect.min.x, rect.max.x, track->ScreenToLocal(event.position).x);
    // Interpolation can round to just short of the end, so a full share takes maxValue itself.
    SetValue(share == 1 ? maxValue : Lerp(minValue, maxValue, share));
}

void Slider::Show() const {
    const float share = InverseLerp(minValue, maxValue, _value);
    if (fillImage) fillImage->fill = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace engine
