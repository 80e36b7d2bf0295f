/*
 * Dresses a pet's materials by channel when a skin event arrives, and puts the snapshot taken at
 * creation back on the default event. It listens only while enabled.
 */
#include "game/pets/colouring/PetColorizer.h"

#include "game/core/flow/EventManager.h"

using namespace engine;

namespace {

/// What a map's normal strength is with a skin's normal map on.
constexpr float SkinNormalStrength = 5;

}  // namespace

void PetColorizer::CacheInitialValues() {
    // Cleared so that a repeated call starts afresh; whatever the materials wear at that moment
    // then becomes the default.
    _cacheMaterials.clear();
    for (const ColorablePet& colorable : colorables) {
        if (!colorable.targetRenderer || FindCache(_cacheMaterials, &*colorable.targetRenderer)) continue;
        // Pets use the run's map names, so `true` here must agree with the names Recolor writes
        // and with the restore.
        _cacheMaterials.push_back(CacheHandMaterials::Of(*colorable.targetRenderer, true));
    }
}

void PetColorizer::OnEnable() {
    EventManager::OnPetSkinSpawn.Join(this, &PetColorizer::Recolor);
    EventManager::OnDefaultPetSkinSpawn.Join(this, &PetColorizer::ResetToDefault);
}

void PetColorizer::OnDisable() {
    EventManager::OnPetSkinSpawn.Leave(this);
    EventManager::OnDefaultPetSkinSpawn.Leave(this);
}

void PetColorizer::Recolor(const List<PetColorSelections>& selections) {
    for (const PetColorSelections& selection : selections) {
        for (const ColorablePet& colorable : colorables) {
            // The search goes on after a match, so one selection reaches every renderer listed for
            // its channel.
            if (colorable.targetChannel != selection.targetChannel || !colorable.targetRenderer) continue;
            Renderer& renderer = *colorable.targetRenderer;
            for (const int index : colorable.materialIndexes) {
                Material& material = renderer.OwnMaterial(index);
                material.SetColor("_Color", selection.selectedColor);
                if (selection.selectedDiffuseTexture) material.SetTexture("_MainTex", selection.selectedDiffuseTexture);
                if (selection.selectedNormalTexture) {
                    material.SetTexture("_NormalTex", selection.selectedNormalTexture);
                    // The strength is raised only together with a new normal map, so a skin of
                    // colours alone leaves it as it is.
                    material.SetFloat("_NormalStrength", SkinNormalStrength);
                }
            }
        }
    }
}

void PetColorizer::ResetToDefault() {
    for (const CacheHandMaterials& cache : _cacheMaterials) cache.ApplyDefaultMaterials(true);
}
