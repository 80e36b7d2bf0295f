#include "game/marketing/TextureBinderMarketing.h"

#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/ColoringExtensions.h"

using namespace engine;

namespace Marketing::DIY {

TextureBinderMarketing::TextureBinderMarketing() : ButtonBinder(TextureColorButton) {}

void TextureBinderMarketing::Paint(Renderer& renderer, Color color, const std::vector<int>& materialIndexes) {
    if (bindToLayer) {
        ColoringExtensions::ChangeColorLayer(renderer, color, materialIndexes);
    } else {
        ColoringExtensions::ChangeColorMain(renderer, color, materialIndexes);
    }
}

}  // namespace Marketing::DIY
