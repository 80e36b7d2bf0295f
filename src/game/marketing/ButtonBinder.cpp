/*
 * Listens for colour picks while enabled, stores those of its own type and passes each listed
 * renderer to the subclass's Paint.
 */
#include "game/marketing/ButtonBinder.h"

#include "game/marketing/ButtonEventMarketing.h"

using namespace engine;

namespace Marketing::DIY {

void ButtonBinder::OnEnable() {
    ButtonEventMarketing::OnSelectColorButton.Join(this, &ButtonBinder::Recolor);
}

void ButtonBinder::OnDisable() {
    ButtonEventMarketing::OnSelectColorButton.Leave(this);
}

void ButtonBinder::Recolor(int buttonType, int selectionIndex, Color color) {
    if (buttonType != _buttonType) return;
    selectedIndex = selectionIndex;
    selectedColor = color;
    for (const Recolorable& recolorable : recolorables) {
        // An entry without a renderer falls back to the one on this object, which must then exist.
        Renderer& renderer = recolorable.targetRenderer ? *recolorable.targetRenderer : *Get<Renderer>();
        Paint(renderer, color, recolorable.materialIndexes);
    }
}

}  // namespace Marketing::DIY
