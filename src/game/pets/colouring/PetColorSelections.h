#pragma once

#include "engine/core/Math.h"
#include "engine/render/surfaces/Texture.h"

enum class PetColorChannel { Color1, Color2, Color3, Color4, Color5, Color6, Color7 };

/// The colour, and the maps if any, that one channel of a pet wears.
struct PetColorSelections {
    PetColorChannel targetChannel = PetColorChannel::Color1;
    engine::Color selectedColor;
    engine::TexturePtr selectedDiffuseTexture, selectedNormalTexture;  ///< Empty: the pet keeps its own.
};
