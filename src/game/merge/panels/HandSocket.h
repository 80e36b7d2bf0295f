#pragma once

#include "engine/Core.h"
#include "engine/render/Sprite.h"

namespace engine {
class Slider;
}

/// One hero on the hands tab.
class HandSocket : public engine::Component {
public:
    int WeaponIndex = 0;
    engine::Sprite HandSprite;
    engine::Ref<engine::Slider> progressSlider;  ///< The hero's experience bar; may be none.

    /// Unlocks the socket after this one.
    void OpenHand() {}
};
