#pragma once

#include "game/marketing/ButtonBinder.h"

namespace Marketing::DIY {

/// Paints the main colour of its renderers when a main-colour button is pressed.
class ColorBinderMarketing : public ButtonBinder {
public:
    ColorBinderMarketing();

private:
    void Paint(engine::Renderer& renderer, engine::Color color, const std::vector<int>& materialIndexes) override;
};

}  // namespace Marketing::DIY
