#pragma once

#include "game/marketing/IBinder.h"

namespace Marketing::DIY {

/// Paints its renderers when a colour button of its own kind is pressed, and remembers what was picked.
class ButtonBinder : public engine::Component, public IBinder {
public:
    engine::Color selectedColor;
    int selectedIndex = 0;
    engine::List<Recolorable> recolorables;

    void Recolor(int buttonType, int selectionIndex, engine::Color color) final;
    void PassColor(engine::Color color) final { selectedColor = color; }

protected:
    /// Takes only the buttons of that type (`MainColorButton` or `TextureColorButton`).
    explicit ButtonBinder(int buttonType) : _buttonType(buttonType) {}

    /// Paints those materials of one renderer.
    virtual void Paint(engine::Renderer& renderer, engine::Color color, const std::vector<int>& materialIndexes) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    int _buttonType;
};

}  // namespace Marketing::DIY
