#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Image;
}

/// The picker's pets and the evolution strip's steps look alike: a plate that says open or locked, with the lock and a
/// dimmed picture while locked, and a frame that takes the plate's place while the socket is the chosen one.
class SocketLook : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _selected;
    engine::Ref<engine::Image> _bg;
    engine::Sprite _activeBg, _lockedBg;
    engine::Ref<engine::Image> _lockPng, _handPng;
    engine::Color _lockedColor;
    engine::Sprite HandSprite;
    bool _isLocked = true;

    void UnSelect();

protected:
    void ShowLook(bool unlock, bool selected);
};
