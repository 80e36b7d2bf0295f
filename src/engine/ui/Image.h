#pragma once

#include "engine/render/surfaces/Material.h"
#include "engine/render/surfaces/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMode {
    Horizontal,  ///< From the left. A nine-slice sprite keeps both its ends.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

/// A sprite times `color`, stretched over the object's `UiRect`; one with borders is drawn in nine slices.
/// Without a sprite it is a plain rectangle, unless it is to keep its sprite's shape: then it is nothing.
class Image : public Graphic {
public:
    Image() { blocksPointer = true; }

    Sprite sprite;
    bool keepAspect = false;
    float fill = 1;  ///< The share that shows.
    FillMode fillMode = FillMode::Horizontal;
    bool fillReversed = false;

    /// This image's own named values. "_Color" and "_ColorOverlay" tint it; the others are only kept.
    float GetFloat(std::string_view name) const { return _material.GetFloat(name); }
    Color GetColor(std::string_view name) const { return _material.GetColor(name); }
    void SetFloat(std::string_view name, float value) { _material.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { _material.SetColor(name, value); }

    void Paint(QuadWriter& out, const std::optional<Rect>& rect) override;

private:
    Material _material;
};

}  // namespace engine
