#include "game/pets/items/FreeChestOffer.h"

#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemStore.h"

void FreeChestOffer::OpenFree() {
    PetItemEconomy::Instance().RewardedChest();
    Refresh();
}

void FreeChestOffer::Refresh() {
    const auto& items = PetItemEconomy::Instance()._items;
    const bool drawnBefore =
        std::ranges::any_of(items, [](const PetItemData& item) { return PetItemStore::Open(item.itemName); });
    SetActive(freeButton, !drawnBefore);
    SetActive(rewardedButton, drawnBefore);
}
