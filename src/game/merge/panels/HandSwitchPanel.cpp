/*
 * Drives the row of hero sockets: it loads the saved progress, marks each socket as locked,
 * unlocked or chosen, and refreshes the experience bars every frame unless CPI mode is active.
 * Other code asks it for the next hero to win, and buttons use it to open the panel or go on to
 * the win state.
 */
#include "game/merge/panels/HandSwitchPanel.h"

#include "engine/render/camera/Camera.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandUpgradePreview.h"

using namespace engine;

void HandSwitchPanel::OnFrame() {
    if (!CpiManager::Instance().CpiModeActive) CheckProgress();
}

Ref<HandSocket> HandSwitchPanel::GetNext() const {
    const int next = DataManager::Instance().WeaponMaxIndex + 1;
    // Null both when the unlockable heroes are used up and when the panel has no socket for the
    // next one.
    return next < UnlockableHeroCount && HandSockets.HasIndex(next) ? HandSockets[next] : nullptr;
}

void HandSwitchPanel::RefreshSockets() {
    DataManager& data = DataManager::Instance();
    // The indexes compared below come from the saved data, so it is loaded first.
    data.LoadData();
    for (const Ref<HandSocket>& socket : HandSockets) {
        socket->Unlock(socket->WeaponIndex <= data.WeaponMaxIndex, socket->WeaponIndex == data.WeaponIndex);
    }
}

void HandSwitchPanel::UnSelectAll() {
    for (const Ref<HandSocket>& socket : HandSockets) socket->UnSelect();
}

void HandSwitchPanel::CheckProgress() {
    for (int threshold = 0; const Ref<HandSocket>& socket : HandSockets) {
        socket->CheckProgress();
        // The threshold grows before it is passed on: needs of 100 and 150 hand the sockets 100
        // and 250.
        socket->SetExpText(threshold += socket->GetFullExpValue());
    }
}

void HandSwitchPanel::CheckPreviewProgress() {
    Log::Debug("CheckPreviewProgress {}", HandUpgradePreviewAreas.Count());
    for (const Ref<HandUpgradePreviewArea>& area : HandUpgradePreviewAreas) area->CheckProgress();
}

void HandSwitchPanel::LevelUpWeapon(int highestHero) {
    DataManager::Instance().WeaponMaxIndex = highestHero;
}

void HandSwitchPanel::OpenHandPanel() {
    // Brings the bars up to date before the panel is shown, even when OnFrame is skipping them.
    CheckProgress();
    SetActive(CameraManager::Instance().GetMergeCamera(), true);
    const Vec3 at = handsPanel->LocalPosition();
    handsPanel->SetActive(true).SetLocalPosition({at.x, 0, at.z});
}

void HandSwitchPanel::DelayedWin() {
    SetActive(CameraManager::Instance().GetMergeCamera(), false);
    GameManager::Instance().SwitchState(GameStateName::Win);
}
