#include "game/pets/PetSwitchPanel.h"

#include "game/core/data/DataManager.h"
#include "game/pets/PetSocket.h"

engine::Ref<PetSocket> PetSwitchPanel::GetNext() const {
    const int next = DataManager::Instance().PetMaxIndex();
    return PetSockets.HasIndex(next) ? PetSockets[next] : nullptr;
}

engine::Ref<PetSocket> PetSwitchPanel::NewPetUnlocked() const {
    const int pet = PetUnlockLevels.IndexOf(DataManager::Instance().Level);
    return pet < 0 ? nullptr : PetSockets[pet];
}
