/*
 * While enabled, listens for colour button presses, keeps the last main-colour choice and paints
 * it through ColoringExtensions on the materials that each entry lists. Presses of other button
 * types change nothing here.
 */
#include "game/marketing/ColorBinderMarketing.h"

#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/ColoringExtensions.h"

using namespace engine;

namespace Marketing::DIY {

void ColorBinderMarketing::OnEnable() {
    ButtonEventMarketing::OnSelectColorButton.Join(this, &ColorBinderMarketing::Recolor);
}

void ColorBinderMarketing::OnDisable() {
    ButtonEventMarketing::OnSelectColorButton.Leave(this);
}

void ColorBinderMarketing::Recolor(int buttonType, int selectionIndex, Color color) {
    if (buttonType != MainColorButton) return;
    selectedIndex = selectionIndex;
    selectedColor = color;
    for (const Recolorable& recolorable : recolorables) {
        // An entry without a renderer of its own falls back to the one on this object, so one of
        // the two has to exist.
        const Ref<Renderer> renderer = recolorable.targetRenderer ? recolorable.targetRenderer : Get<Renderer>();
        ColoringExtensions::ChangeColorMain(*renderer, color, recolorable.materialIndexes);
    }
}

}  // namespace Marketing::DIY
