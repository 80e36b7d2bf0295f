#pragma once

#include "game/marketing/IBinder.h"

namespace Marketing::DIY {

/// Paints the main colour of its renderers when a main-colour button is pressed.
class ColorBinderMarketing : public engine::Component, public IBinder {
public:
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
