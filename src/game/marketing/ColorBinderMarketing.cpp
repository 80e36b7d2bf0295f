#include "game/marketing/ColorBinderMarketing.h"

#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/ColoringExtensions.h"

using namespace engine;

namespace Marketing::DIY {

ColorBinderMarketing::ColorBinderMarketing() : ButtonBinder(MainColorButton) {}

void ColorBinderMarketing::Paint(Renderer& renderer, Color color, const std::vector<int>& materialIndexes) {
    ColoringExtensions::ChangeColorMain(renderer, color, materialIndexes);
}

}  // namespace Marketing::DIY
