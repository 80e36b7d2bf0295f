#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/TextureAssets.h"
#include "engine/storage/Archive.h"
#include "game/pets/colouring/ColoringType.h"

/// The saved choice for one layer of one hand. Its maps are kept as the ids of the game's textures.
struct ColorSelections {
    bool anyColorSelected = false;
    engine::Color selectedColor{0, 0, 0, 1};
    engine::TexturePtr selectedDiffuseTexture, selectedNormalTexture;
    ColoringType selectedColorType = ColoringType::Undecided;

    void Fields(engine::Archive& archive) {
        archive("anyColorSelected", anyColorSelected)("selectedColor", selectedColor);
        engine::TextureAssets::Field(archive, "selectedDiffuseTexture", selectedDiffuseTexture);
        engine::TextureAssets::Field(archive, "selectedNormalTexture", selectedNormalTexture);
        archive("selectedColorType", selectedColorType);
    }
};
