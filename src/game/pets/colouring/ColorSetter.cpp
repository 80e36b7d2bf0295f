/*
 * Carries one layer's choice between the popup, the materials and the save. The original materials
 * are cached at creation; enabling joins the events and loads the saved choice. Recolor only
 * changes `selections` and paints them through Apply, while the write waits for
 * OnCloseCustomizePopUp, which a change of tab raises too. A reset paints the cached materials
 * back and deletes the save entry at once.
 */
#include "game/pets/colouring/ColorSetter.h"

#include "engine/storage/Stores.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

// With layer Color1, object "Hand" and saveKey "a", the key is the hero's name followed by
// "_Color1_Hand_a". Renaming the object therefore loses touch with choices saved earlier.
std::string ColorSetter::SaveKey() const {
    return fmt::format("{}_{}_{}_{}", NameOf(heroType), MemberName(ColoringType), Object().Name(), saveKey);
}

Renderer* ColorSetter::RendererOf(const Colorable& colorable) const {
    if (colorable.targetRenderer) return &*colorable.targetRenderer;
    const Ref<Renderer> own = Object().Get<Renderer>();
    return own ? &*own : nullptr;
}

void ColorSetter::CacheInitialValues() {
    for (const Colorable& colorable : colorables) {
        Renderer* renderer = RendererOf(colorable);
        // One entry holds all materials of a renderer, so colorables that share it need no second
        // one. This must run before the first Apply, or a picked colour would be kept as the
        // default.
        if (renderer && !FindCache(_cacheMaterials, renderer))
            _cacheMaterials.push_back(CacheHandMaterials::Of(*renderer, isInGameHand));
    }
}

void ColorSetter::OnEnable() {
    EventManager::OnClickColor.Join(this, &ColorSetter::Recolor);
    EventManager::OnClickReset.Join(this, [this] { ResetToDefault(); });
    EventManager::OnCloseCustomizePopUp.Join(this, &ColorSetter::SaveSelections);
    LoadSavedData();
}

void ColorSetter::OnDisable() {
    EventManager::OnClickColor.Leave(this);
    EventManager::OnClickReset.Leave(this);
    EventManager::OnCloseCustomizePopUp.Leave(this);
}

void ColorSetter::LoadSavedData() {
    CustomizeManager& popup = CustomizeManager::Instance();
    if (!SaveStore::Has(SaveKey())) {
        // A hand that lay in its pool while its layer was reset still wears the old choice.
        for (const CacheHandMaterials& cache : _cacheMaterials) cache.ApplyDefaultMaterials(isInGameHand);
        selections = Empty();
        popup.SelectColor(selections);
        return;
    }
    selections = SaveStore::Load<ColorSelections>(SaveKey(), Empty());
    _rvLocked = false;
    popup.SelectColor(selections);
    Apply();
}

void ColorSetter::Recolor(::ColoringType type, Color color, const SkinTexture* skin) {
    // Each enabled setter hears every pick, so the hero on show and the layer are both checked
    // here.
    if (WeaponManager::Instance().CurrentWeaponIndex() != int(heroType) || type != ColoringType) return;
    selections.selectedColorType = type;
    selections.selectedColor = color;
    // Emptied first, so that a plain colour picked after a skin makes Apply write null maps and
    // take the pattern off.
    selections.selectedDiffuseTexture = selections.selectedNormalTexture = nullptr;
    _rvLocked = false;
    if (skin && skin->IsSkin()) {
        _rvLocked = skin->RewardedLocked;
        selections.selectedDiffuseTexture = skin->DiffuseTexture;
        selections.selectedNormalTexture = skin->NormalTexture;
    }
    selections.anyColorSelected = true;
    Apply();
}

void ColorSetter::SaveSelections() {
    // The check has to be skipped: on a change from Color1 to Color2, lastColoringType is already
    // Color2 when this event arrives, and the Color1 layer would refuse its reset. The reset also
    // clears anyColorSelected, so nothing is saved below.
    if (_rvLocked) ResetToDefault(true);
    if (selections.anyColorSelected && !isInGameHand) SaveStore::Save(SaveKey(), selections);
}

void ColorSetter::Apply() {
    const bool skin = selections.selectedDiffuseTexture != nullptr;
    for (const Colorable& colorable : colorables) {
        Renderer* renderer = RendererOf(colorable);
        if (!renderer) continue;
        ColoringExtensions::ChangeColor(*renderer, skin ? Color{1, 1, 1, 1} : selections.selectedColor, isInGameHand,
                                        colorable.materialIndexes);
        // A skin dresses the whole layer, as its offer shows it, and a colour picked after it takes it off again.
        const std::vector<int>& patterned =
            colorable.patternMaterialIndexes.empty() ? colorable.materialIndexes : colorable.patternMaterialIndexes;
        ColoringExtensions::ChangeTexture(*renderer, selections.selectedDiffuseTexture,
                                          selections.selectedNormalTexture, isInGameHand, patterned);
    }
}

void ColorSetter::ResetToDefault(bool skipCheck) {
    if (!skipCheck && CustomizeManager::Instance().lastColoringType != ColoringType) return;
    for (const CacheHandMaterials& cache : _cacheMaterials) cache.ApplyDefaultMaterials(isInGameHand);
    selections = Empty();
    _rvLocked = false;
    SaveStore::Delete(SaveKey());
    // The empty choice still names this layer, which is how the popup finds the row whose button 0
    // it marks.
    CustomizeManager::Instance().SelectColor(Empty());
}
