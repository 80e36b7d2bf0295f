#pragma once

#include "game/marketing/IBinder.h"

namespace Marketing::DIY {

/// Paints the colour of its renderers' texture when a texture-colour button is pressed: the texture's layer, or with
/// `bindToLayer` off the main colour of the parts that carry the pattern.
class TextureBinderMarketing : public engine::Component, public IBinder {
public:
    bool bindToLayer = false;
    engine::Color selectedColor;
    int selectedIndex = 0;
    engine::List<Recolorable> recolorables;

    void Recolor(int buttonType, int selectionIndex, engine::Color color) override;
    void PassColor(engine::Color color) override { selectedColor = color; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Marketing::DIY
