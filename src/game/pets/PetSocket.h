#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One pet on the picker: it shows whether the pet is open, and choosing it puts that pet on show and in the runs.
class PetSocket : public engine::Component {
public:
    int PetIndex = 1;  ///< Counted from 1.
    std::string PetName;
    engine::Ref<engine::SceneObject> _selected;
    engine::Ref<engine::Image> _bg;
    engine::Sprite _activeBg, _lockedBg;
    engine::Ref<engine::Image> _lockPng, _handPng;
    engine::Color _lockedColor;
    engine::Ref<engine::Text> _unlockText;
    engine::Sprite HandSprite;
    bool _isLocked = true;

    void Unlock(bool unlock, bool selected);
    void UnSelect();
    /// Chooses this pet, unless it is locked.
    void Switch();
    void InvokePetFocus();

private:
    engine::Sequence Switching();
};

/// The picker's sockets and the evolution strip's steps look alike: a plate that says open or locked, and a frame
/// that takes its place while the socket is the chosen one.
void ShowSocketLook(engine::Image& bg, const engine::Sprite& activeBg, const engine::Sprite& lockedBg,
                    engine::SceneObject& selectedFrame, bool unlock, bool selected);
