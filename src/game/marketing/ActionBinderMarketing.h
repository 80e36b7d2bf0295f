#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"

namespace Marketing::DIY {

/// A button of a customisation video: a colour of one of the two kinds, or a gadget.
class ActionBinderMarketing : public engine::Component {
public:
    bool isGadgetButton = false;
    engine::Color ButtonColor;
    int buttonIndex = 1;  ///< The button type: 1 the main colour, 2 the texture's.
    int selectionIndex = 0;
    engine::Ref<engine::Button> _button;  ///< Its own button when none is set.

    engine::Ref<engine::Button> Button() const { return _button; }
    void InvokeAction();
    void GadgetUpgradeAction();

private:
    void OnCreate() override;
};

}  // namespace Marketing::DIY
