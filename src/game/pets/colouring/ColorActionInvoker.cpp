/*
 * Turns a press on a swatch into an event for the hands. InvokeAction settles the lock, moves the
 * selection mark within the popup's row and raises OnClickReset or OnClickColor, which ColorSetter
 * answers. UnlockTexture reaches the same InvokeAction through a rewarded video. RewardedLocked is
 * a copy of what DataManager records, so it is read again at creation and while a press still
 * finds it set.
 */
#include "game/pets/colouring/ColorActionInvoker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/services/ads/AdManager.h"

using namespace engine;

void ColorActionInvoker::OnCreate() {
    if (!_button) _button = Object().Get<engine::Button>();
    if (!_colorHolder && Object().ChildCount() > 0) _colorHolder = Object().Child(0).Get<Image>();
    _button->onClick.ClearJoined();
    _button->onClick.Join(this, &ColorActionInvoker::InvokeAction);
    DataManager& data = DataManager::Instance();
    data.LoadData();
    if (SkinTexture.IsSkin()) {
        SkinTexture.RewardedLocked = !data.CheckSkin(SkinTexture.Name);
        if (_textureImage) _textureImage->sprite = SkinTexture.Sprite;
    }
}

Color ColorActionInvoker::Color() const {
    return _colorHolder ? _colorHolder->color : engine::Color{1, 1, 1, 1};
}

void ColorActionInvoker::SetSelected(bool status) {
    // A skin still locked refuses the mark, so a caller has to clear RewardedLocked before it asks
    // for the selection.
    if (SkinTexture.RewardedLocked) status = false;
    SetActive(_selectedContainer, status);
    SetActive(_selectedCheck, status);
}

void ColorActionInvoker::SetLockUi() {
    SetActive(_lockedContainer, SkinTexture.IsSkin() && SkinTexture.RewardedLocked);
}

void ColorActionInvoker::UnlockTexture() {
    // The record is asked as well as the flag, so a skin already owned never costs a video because
    // of an outdated flag.
    if (!SkinTexture.IsSkin() || !SkinTexture.RewardedLocked || DataManager::Instance().CheckSkin(SkinTexture.Name))
        return;
    AdManager::Instance().ShowRewarded({this,
                                        [this](bool granted) {
                                            if (!granted) return;
                                            // The record comes first: RefreshUi works the locks
                                            // out from it again and would otherwise put this one
                                            // back.
                                            DataManager::Instance().UnlockSkin(SkinTexture.Name);
                                            CustomizeManager& popup = CustomizeManager::Instance();
                                            popup.UnlockOtherSkin(SkinTexture.Name, coloringType);
                                            SkinTexture.RewardedLocked = false;
                                            // Both rows lose the lock at once, not at the popup's next opening.
                                            popup.RefreshUi();
                                            InvokeAction();
                                        }},
                                       "skin_" + SkinTexture.Name);
}

void ColorActionInvoker::InvokeAction() {
    DataManager& data = DataManager::Instance();
    if (SkinTexture.RewardedLocked) SkinTexture.RewardedLocked = !data.CheckSkin(SkinTexture.Name);
    if (SkinTexture.RewardedLocked) {
        // With DebugButtons on, the press goes on to record the skin as owned, so it stays
        // unlocked afterwards.
        if (!CustomizeManager::Instance().DebugButtons) return;
        data.UnlockSkin(SkinTexture.Name);
        SkinTexture.RewardedLocked = false;
    }
    // Clears the whole row of the open tab, so it must run before this button is marked.
    CustomizeManager::Instance().ResetButtons(false, true);
    SetSelected(true);
    if (_resetButton) {
        EventManager::OnClickReset.Raise();
    } else {
        EventManager::OnClickColor.Raise(coloringType, Color(), SkinTexture.IsSkin() ? &SkinTexture : nullptr);
    }
}
