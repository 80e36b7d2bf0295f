#include "game/pets/colouring/CustomizeManager.h"

#include "game/core/data/DataManager.h"

const SkinTexture* CustomizeManager::CurrentSkin() const {
    if (LockedSkins.empty()) return nullptr;
    return &LockedSkins[std::max(DataManager::Instance().SkinIndex % LockedSkins.Count(), 0)];
}

void CustomizeManager::RefreshUi() {
    std::erase_if(LockedSkins, [](const SkinTexture& skin) { return DataManager::Instance().CheckSkin(skin.Name); });
}
