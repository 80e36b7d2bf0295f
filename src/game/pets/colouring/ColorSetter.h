#pragma once

#include "engine/Core.h"
#include "game/pets/colouring/ColorSelections.h"
#include "game/pets/colouring/ColoringExtensions.h"
#include "game/runner/SuperHeroType.h"

struct SkinTexture;

/// The materials of one renderer that a colour layer covers.
struct Colorable {
    engine::Ref<engine::Renderer> targetRenderer;  ///< None: the renderer on the setter's own object.
    std::vector<int> materialIndexes;              ///< None: material 0.
    /// Those that a skin's pattern covers, over their own paints where a colour would not reach. None: as above.
    std::vector<int> patternMaterialIndexes;
};

/// One colour layer of a hand: it takes the colours picked in the customize popup for its hero and layer, keeps them
/// in the save, and shows them wherever a hand of the same name is, in the menu and in runs.
class ColorSetter : public engine::Component {
public:
    bool isInGameHand = true;  ///< Picks the run's material names, and never saves.
    SuperHeroType heroType = SuperHeroType::Weblin;
    ::ColoringType ColoringType = ::ColoringType::Color1;
    ShaderColorLayer colorLayer = ShaderColorLayer::Color;
    ColorSelections selections;
    engine::List<Colorable> colorables;
    std::string saveKey;
    bool _rvLocked = false;  ///< What it shows is a skin still to be won, which it must not keep.
    engine::List<CacheHandMaterials> _cacheMaterials;

    void Recolor(::ColoringType type, engine::Color color, const SkinTexture* skin);
    void ResetToDefault() { ResetToDefault(false); }
    /// Without `skipCheck`, only while the popup's tab is this layer's.
    void ResetToDefault(bool skipCheck);
    void SaveSelections();
    void LoadSavedData();
    void CacheInitialValues();
    /// Hero, layer, object and `saveKey`: the same for a menu model and the run's hands that show its choice.
    std::string SaveKey() const;

private:
    void OnCreate() override { CacheInitialValues(); }
    void OnEnable() override;
    void OnDisable() override;

    void Apply();
    engine::Renderer* RendererOf(const Colorable& colorable) const;
    /// An empty choice of this layer.
    ColorSelections Empty() const { return {.selectedColorType = ColoringType}; }
};
