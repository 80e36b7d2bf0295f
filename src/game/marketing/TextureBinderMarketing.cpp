/*
 * Repaints its listed renderers when a texture-colour button is pressed while the component is
 * enabled; presses of other colour buttons leave both the paint and the remembered selection
 * alone.
 */
#include "game/marketing/TextureBinderMarketing.h"

#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/ColoringExtensions.h"

using namespace engine;

namespace Marketing::DIY {

void TextureBinderMarketing::OnEnable() {
    ButtonEventMarketing::OnSelectColorButton.Join(this, &TextureBinderMarketing::Recolor);
}

void TextureBinderMarketing::OnDisable() {
    ButtonEventMarketing::OnSelectColorButton.Leave(this);
}

void TextureBinderMarketing::Recolor(int buttonType, int selectionIndex, Color color) {
    if (buttonType != TextureColorButton) return;
    selectedIndex = selectionIndex;
    selectedColor = color;
    for (const Recolorable& recolorable : recolorables) {
        // An entry without a renderer of its own falls back to the one on this object, so such an
        // entry needs a Renderer beside this component.
        Renderer& renderer = recolorable.targetRenderer ? *recolorable.targetRenderer : *Get<Renderer>();
        if (bindToLayer) {
            ColoringExtensions::ChangeColorLayer(renderer, color, recolorable.materialIndexes);
        } else {
            ColoringExtensions::ChangeColorMain(renderer, color, recolorable.materialIndexes);
        }
    }
}

}  // namespace Marketing::DIY
