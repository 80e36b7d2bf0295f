#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Marketing::DIY {

/// What the buttons of a customisation video say to the models on screen.
class ButtonEventMarketing {
public:
    /// Button type (1 the main colour, 2 the texture's), the colour's place on its row, and the colour.
    static inline engine::Event<int, int, engine::Color> OnSelectColorButton;
    /// The gadget's place on its row.
    static inline engine::Event<int> OnSelectGadget;
};

/// The types of colour button.
inline constexpr int MainColorButton = 1;
inline constexpr int TextureColorButton = 2;

}  // namespace Marketing::DIY
