#pragma once

#include <string>
#include <vector>

#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/system/Interface.h"
#include "engine/ui/system/Survey.h"
#include "support/EngineTest.h"

/// The interface's texts as a player sees them: where their letters lie on the screen and how large they are drawn.
namespace texts_in_sight {

struct Shown {
    engine::Rect box;  ///< In screen pixels.
    std::string text;
    float pixels = 0;  ///< The font size as drawn, after shrinking to fit and every scale on the way.
};

inline std::vector<Shown> All() {
    using namespace engine;
    Interface& interface = Use<Interface>();
    interface.LayOut();
    std::vector<Shown> shown;
    for (const UiElement& element : interface.TakeSurvey().Elements()) {
        auto* text = dynamic_cast<Text*>(element.graphic);
        if (!text || text->text.empty() || element.look.tint.a < 0.05f || !element.MayShow()) continue;
        const Ref<Camera> viewer = element.canvas->mode == CanvasMode::World ? element.canvas->Viewer() : nullptr;
        const auto onScreen = [&](Vec2 corner) {
            const Vec3 world = element.object->ToWorld({corner, 0});
            return viewer ? Vec2(viewer->WorldToScreenPoint(world)) : Vec2(world);
        };
        const Rect extent = text->Extent();
        const Vec2 a = onScreen(extent.min), b = onScreen(extent.max);
        const float across = glm::distance(onScreen({0, 0}), onScreen({1, 0}));
        shown.push_back(
            {Rect{glm::min(a, b), glm::max(a, b)}, text->text, text->fontSize * text->Layout().Shrinkage() * across});
    }
    return shown;
}

/// Every pair of texts in sight whose letters cross, at least a few pixels deep, as "A / B".
inline std::vector<std::string> Crossing() {
    const std::vector<Shown> shown = All();
    constexpr float Depth = 3;
    std::vector<std::string> crossing;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const engine::Vec2 overlap =
                glm::min(shown[i].box.max, shown[j].box.max) - glm::max(shown[i].box.min, shown[j].box.min);
            if (overlap.x > Depth && overlap.y > Depth) crossing.push_back(shown[i].text + " / " + shown[j].text);
        }
    }
    return crossing;
}

/// The texts in sight that are drawn smaller than that, with their size.
inline std::vector<std::string> SmallerThan(float pixels) {
    std::vector<std::string> small;
    for (const Shown& each : All())
        if (each.pixels < pixels - 0.01f) small.push_back(fmt::format("{} at {:.1f} px", each.text, each.pixels));
    return small;
}

}  // namespace texts_in_sight
