#include "game/merge/panels/HandSwitchPanel.h"

#include "game/core/data/DataManager.h"
#include "game/merge/panels/HandSocket.h"

engine::Ref<HandSocket> HandSwitchPanel::GetNext() const {
    const int next = DataManager::Instance().WeaponMaxIndex + 1;
    return HandSockets.HasIndex(next) ? HandSockets[next] : nullptr;
}

void HandSwitchPanel::RefreshSockets() {
    const DataManager& data = DataManager::Instance();
    for (const engine::Ref<HandSocket>& socket : HandSockets) {
        socket->Unlock(socket->WeaponIndex <= data.WeaponMaxIndex, socket->WeaponIndex == data.WeaponIndex);
    }
}
