#pragma once

#include "engine/Core.h"
#include "game/pets/colouring/ColoringType.h"
#include "game/pets/colouring/SkinTexture.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// One button of the customize popup: a colour, a skin, or the reset of its row's layer.
class ColorActionInvoker : public engine::Component {
public:
    ::ColoringType coloringType = ::ColoringType::Color1;
    engine::Ref<engine::Button> _button;      ///< None: the one on its own object.
    engine::Ref<engine::Image> _colorHolder;  ///< Shows its colour. None: the image on its first child.
    bool _resetButton = false;
    ::SkinTexture SkinTexture;
    engine::Ref<engine::SceneObject> _selectedContainer, _selectedCheck;
    engine::Ref<engine::SceneObject> _lockedContainer;  ///< Over a skin still to be won.
    engine::Ref<engine::Image> _textureImage;           ///< Shows the skin's picture.

    void InvokeAction();
    /// Its rewarded button: a skin that a video pays for.
    void UnlockTexture();
    void SetSelected(bool status);
    void SetLockUi();
    engine::Ref<engine::Button> Button() const { return _button; }
    engine::Ref<engine::Image> ColorHolder() const { return _colorHolder; }
    engine::Color Color() const;

private:
    void OnCreate() override;
};
