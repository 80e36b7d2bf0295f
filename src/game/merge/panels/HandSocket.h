#pragma once

#include "engine/Core.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

/// One hero on the hands tab.
class HandSocket : public engine::Component {
public:
    int WeaponIndex = 0;
    engine::Sprite HandSprite;
    engine::Ref<engine::Slider> progressSlider;  ///< The hero's experience bar; may be none.
    engine::Ref<engine::SceneObject> _selected;
    engine::Ref<engine::Image> _lockPng;
    engine::Ref<engine::Image> _handPng;
    engine::Color _lockedColor;  ///< Tints the picture while the hero is locked.

    void Unlock(bool unlock, bool selected);
    /// Unlocks the socket after this one.
    void OpenHand() {}
};
