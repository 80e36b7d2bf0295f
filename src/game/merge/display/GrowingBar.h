#pragma once

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

/// Fills a picture towards the value of the slider on its object, and swells while it grows.
class GrowingBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;

private:
    void OnFrame() override {
        const float wanted = Get<engine::Slider>()->Value();
        fill->fill = engine::Lerp(fill->fill, wanted, 6 * engine::Time::Delta());
        Object().SetLocalScale(1 + engine::Clamp(wanted - fill->fill, 0, 0.12f));
    }
};
