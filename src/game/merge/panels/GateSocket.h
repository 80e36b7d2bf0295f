#pragma once

#include "engine/Core.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The look of one kind of gate on the gates tab.
class GateSocket : public engine::Component {
public:
    engine::Color _lockedColor, _unlockedColor;
    engine::Color _lockedBottomColor, _unlockedBottomGlowColor;
    engine::Ref<engine::Image> GateSprite, bgSprite, bottomGlow;
    engine::Ref<engine::Text> gateText;

    void CheckIfLocked(bool unlocked);
};
