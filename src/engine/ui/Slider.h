#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Image;
class UiRect;

/// A value between two ends, dragged along the width of its `UiRect`. One that is not interactable is a progress bar.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    Ref<Image> fillImage;
    Ref<UiRect> handle;  ///< Anchored at the value's place across its parent.
    Event<float> onChange;

    float Value() const { return _value; }
    /// Clamped to exactly the ends. Raises `onChange` if it changes anything.
    void SetValue(float value);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    void Show() const;

    float _value = 0;
};

}  // namespace engine
