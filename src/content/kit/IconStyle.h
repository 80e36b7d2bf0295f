#pragma once

// The look that the kit's own icons share, for icons drawn outside the kit in the same hand.

#include <initializer_list>

#include "content/kit/Palette.h"
#include "engine/ui/Drawing.h"

namespace kit {

// Lighter and darker tones that stay saturated: orange goes to yellow and to red, never to beige or brown.
engine::Color Lit(engine::Color c, float by);
engine::Color Deep(engine::Color c, float by);

constexpr engine::Color Gleam(float alpha) {
    return palette::White.WithAlpha(alpha);
}

/// An icon 72 units square: the figures with the same dark rim as the emoji, shaded from `top` to `bottom`, for more
/// to be drawn over them.
engine::Drawing Rimmed(std::initializer_list<engine::Figure> figures, engine::Color top, engine::Color bottom);

}  // namespace kit
