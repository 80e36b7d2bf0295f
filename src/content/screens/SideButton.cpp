#include "content/screens/SideButton.h"

using namespace engine;

namespace screens {

kit::ButtonParts AddSideButton(scenes::RunnerScene& s, std::string name, const kit::Place& spot, const char* icon,
                               std::string caption, Color color) {
    kit::ButtonParts button =
        kit::Button(*s.homeTab, std::move(name), spot.OrSized({60, 64}), {.color = color, .icon = icon});
    // Wider than the button, so that a caption or a countdown such as "04:59" keeps its full size.
    Image& tag = kit::Stretched(button.root, "Tag", {kit::Bottom, {0, -2}, {74, 26}},
                                kit::PanelSprite(palette::Ink, 14, kit::Finish::Flat));
    button.label =
        kit::Label(tag.Object(), std::move(caption), kit::Inset(4, 0, 4, 0), {.size = 22, .outlined = false});
    return button;
}

}  // namespace screens
