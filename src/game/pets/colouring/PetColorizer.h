#pragma once

#include "engine/Core.h"
#include "game/pets/colouring/ColoringExtensions.h"
#include "game/pets/colouring/PetColorSelections.h"

/// The materials of a pet model that make up one colour channel.
struct ColorablePet {
    PetColorChannel targetChannel = PetColorChannel::Color1;
    engine::Ref<engine::Renderer> targetRenderer;
    std::vector<int> materialIndexes;  ///< Empty colours nothing.
};

/// Recolours a pet model when a skin item is put on, and restores its own colours when the skin comes off.
class PetColorizer : public engine::Component {
public:
    /// A channel may be listed once for each evolution's renderer; all of them take the skin, so that an evolution
    /// shown later already wears it.
    engine::List<ColorablePet> colorables;
    engine::List<CacheHandMaterials> _cacheMaterials;

    void Recolor(const engine::List<PetColorSelections>& selections);
    void ResetToDefault();
    void CacheInitialValues();

private:
    void OnCreate() override { CacheInitialValues(); }
    void OnEnable() override;
    void OnDisable() override;
};
