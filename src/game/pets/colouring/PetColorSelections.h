#pragma once

#include "engine/core/Math.h"

enum class PetColorChannel { Color1, Color2, Color3, Color4, Color5, Color6, Color7 };

/// The colour that one channel of a pet wears.
struct PetColorSelections {
    PetColorChannel targetChannel = PetColorChannel::Color1;
    engine::Color selectedColor;
};
