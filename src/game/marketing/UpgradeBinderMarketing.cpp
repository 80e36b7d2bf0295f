/*
 * Swaps gadgets on a gadget button and hands the new one the colour picked last. The two button
 * events meet only in the remembered fields: a colour press just stores its values, and they reach
 * a gadget when it is next shown. Showing runs as a sequence, so the chosen gadget appears after
 * the button's handler has returned.
 */
#include "game/marketing/UpgradeBinderMarketing.h"

#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/IBinder.h"

using namespace engine;

namespace Marketing::DIY {
namespace {

constexpr double GadgetSwapMilliseconds = 10;

}  // namespace

void UpgradeBinderMarketing::OnEnable() {
    ButtonEventMarketing::OnSelectGadget.Join(this, &UpgradeBinderMarketing::UpdateUpgrades);
    ButtonEventMarketing::OnSelectColorButton.Join(this, &UpgradeBinderMarketing::Recolor);
}

void UpgradeBinderMarketing::OnDisable() {
    ButtonEventMarketing::OnSelectGadget.Leave(this);
    ButtonEventMarketing::OnSelectColorButton.Leave(this);
}

void UpgradeBinderMarketing::Recolor(int buttonType, int selectionIndex, Color color) {
    if (buttonType == MainColorButton) {
        lastSelectedMainColor = color;
        lastSelectedColorIndex = selectionIndex;
    } else if (buttonType == TextureColorButton) {
        lastSelectedTextureColor = color;
        lastSelectedTextureIndex = selectionIndex;
    }
}

void UpgradeBinderMarketing::UpdateUpgrades(int index) {
    RunAsync(ShowUpgrade(index));
}

Sequence UpgradeBinderMarketing::ShowUpgrade(int index) {
    lastSelectedUpgradeIndex = index;
    for (const Ref<SceneObject>& upgrade : upgrades) {
        if (upgrade) upgrade->SetActive(false);
    }
    co_await Milliseconds(GadgetSwapMilliseconds);
    // Everything is hidden by now, so an index outside the list or an empty entry leaves no gadget
    // on show.
    if (index < 0 || index >= upgrades.Count() || !upgrades[index]) co_return;
    SceneObject& upgrade = *upgrades[index];
    if (skipScale) {
        upgrade.SetActive(true);
    } else {
        TweenExtension::Bounce(upgrade, bounceTime, Ease::Linear);
    }
    ChangeColors(upgrade);
}

void UpgradeBinderMarketing::ChangeColors(SceneObject& upgrade) {
    if (!upgradesFollowMainColor && !upgradesFollowTextureColor) return;
    const Ref<IBinder> binder = upgrade.Get<IBinder>();
    if (!binder) return;
    const bool main = upgradesFollowMainColor;
    const int type = main ? MainColorButton : TextureColorButton;
    const int index = main ? lastSelectedColorIndex : lastSelectedTextureIndex;
    const Color color = main ? lastSelectedMainColor : lastSelectedTextureColor;
    // Both calls are needed: a TextureBinderMarketing, for one, returns from Recolor at once for a
    // main colour, and then only PassColor has updated its selected colour.
    binder->PassColor(color);
    binder->Recolor(type, index, color);
}

}  // namespace Marketing::DIY
