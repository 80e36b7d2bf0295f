/*
 * Asks each frame whether Play would want energy, and sets both faces and the tag to match.
 */
#include "game/core/flow/PlayLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/flow/LoadoutState.h"

void PlayLook::OnFrame() {
    const bool asks = LoadoutState::AsksForEnergy();
    button->Get<engine::Image>()->sprite = asks ? tiredFace : face;
    button->pressedSprite = asks ? tiredPressedFace : pressedFace;
    emptyTag->SetActive(asks);
}
