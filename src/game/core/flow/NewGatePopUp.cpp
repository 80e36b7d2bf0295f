/*
 * Fills the popup's pieces for a new gate, or rearranges the same pieces to present a pet, which
 * has no clip and no description.
 */
#include "game/core/flow/NewGatePopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void NewGatePopUp::Setup(Ref<SceneObject> clip, const Sprite& icon, std::string_view name,
                         std::string_view information) {
    if (clip) {
        for (const Ref<SceneObject>& playing : videoPlayer->Children()) playing->Destroy();
        clip->Copy(videoPlayer);
    }
    if (icon) gateIcon->sprite = icon;
    gateName->text = name;
    gateInfo->text = information;
}

void NewGatePopUp::PetPopupSetup(const Sprite& sprite, std::string_view name) {
    // Both containers are found two parents up from their contents, so the nesting in the scene
    // matters.
    videoPlayer->Parent()->Parent()->SetActive(false);
    gateIcon->Object().Parent()->Parent()->SetActive(true).SetLocalPosition({}).SetLocalScale(4);
    gateIcon->sprite = sprite;
    gateName->text = name;
    gateInfo->text.clear();
    title->text = "NEW PET";
    SetActive(title, true);
}
