/*
 * Gives a button a single action, which raises a marketing event with the choice set on this
 * component.
 */
#include "game/marketing/ActionBinderMarketing.h"

#include "game/marketing/ButtonEventMarketing.h"

using namespace engine;

namespace Marketing::DIY {

void ActionBinderMarketing::OnCreate() {
    // A button that was set beforehand wins over the one on this object.
    if (!_button) _button = Get<engine::Button>();
    // The button does this one thing, whatever else was wired to it.
    _button->onClick = {};
    // Decided once, at creation: changing `isGadgetButton` later does not rewire the button.
    if (isGadgetButton) {
        _button->onClick.Join(this, &ActionBinderMarketing::GadgetUpgradeAction);
    } else {
        _button->onClick.Join(this, &ActionBinderMarketing::InvokeAction);
    }
}

void ActionBinderMarketing::InvokeAction() {
    ButtonEventMarketing::OnSelectColorButton.Raise(buttonIndex, selectionIndex, ButtonColor);
}

void ActionBinderMarketing::GadgetUpgradeAction() {
    ButtonEventMarketing::OnSelectGadget.Raise(selectionIndex);
}

}  // namespace Marketing::DIY
