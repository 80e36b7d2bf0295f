#pragma once

#include "game/marketing/ButtonBinder.h"

namespace Marketing::DIY {

/// Paints the colour of its renderers' texture when a texture-colour button is pressed: the texture's layer, or with
/// `bindToLayer` off the main colour of the parts that carry the pattern.
class TextureBinderMarketing : public ButtonBinder {
public:
    bool bindToLayer = false;

    TextureBinderMarketing();

private:
    void Paint(engine::Renderer& renderer, engine::Color color, const std::vector<int>& materialIndexes) override;
};

}  // namespace Marketing::DIY
