#include "content/screens/SideButton.h"

using namespace engine;

namespace screens {

kit::ButtonParts AddSideButton(scenes::RunnerScene& s, std::string name, SideSpot spot, const char* icon,
                               std::string caption, Color color) {
    const bool onLeft = int(spot) % 2 == 0;
    const Vec2 at(onLeft ? 46 : -46, -52 - 92 * (int(spot) / 2));
    kit::ButtonParts button = kit::Button(*s.homeTab, std::move(name), {onLeft ? kit::TopLeft : kit::TopRight, at, {64, 68}},
                                          {.color = color, .icon = icon});
    Image& tag = kit::Stretched(button.root, "Tag", {kit::Bottom, {0, -2}, {78, 24}}, kit::PanelSprite(palette::Ink, 12, kit::Finish::Flat));
    button.label = kit::Label(tag.Object(), std::move(caption), kit::Inset(5, 0, 5, 0), {.size = 19, .outlined = false});
    return button;
}

}  // namespace screens
