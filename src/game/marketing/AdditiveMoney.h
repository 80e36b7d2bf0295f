#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The "+5$" that rises off a person hit in the marketing area, and fades.
class AdditiveMoney : public engine::Component {
public:
    int Amount = 0;
    engine::Ref<engine::Text> _textTmp;
    engine::Ref<engine::Image> _image;

    void SetAmount(int amount);
};
