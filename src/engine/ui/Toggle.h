#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off, and shows one of two looks.
class Toggle : public Button {
public:
    bool isOn = false;  ///< Writing this tells nobody; the looks follow by the end of the frame.
    Event<bool> onChange;
    Ref<SceneObject> onLook, offLook;

    /// Raises `onChange` if it changes anything.
    void SetOn(bool on);

private:
    void OnClick() override { SetOn(!isOn); }
    void OnLateFrame() override;
};

}  // namespace engine
