/*
 * Draws from the first chest without taking gems, then shows either the free or the rewarded
 * button, depending on whether any item is stored as open.
 */
#include "game/pets/items/FreeChestOffer.h"

#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemStore.h"
#include "game/tutorials/TutorialHelperPet.h"

void FreeChestOffer::OpenFree() {
    PetItemEconomy& economy = PetItemEconomy::Instance();
    // The pet tutorial's chest always holds its weapon, which it goes on to have equipped.
    if (MenuTutorial::Running().As<TutorialHelperPet>()) {
        economy.DrawSelectedItem(economy.tutorialItem);
    } else {
        economy.RewardedChest();
    }
    // A first draw stores its item as open at once, so this already sees it.
    Refresh();
}

void FreeChestOffer::Refresh() {
    const auto& items = PetItemEconomy::Instance()._items;
    const bool drawnBefore =
        std::ranges::any_of(items, [](const PetItemData& item) { return PetItemStore::Open(item.itemName); });
    SetActive(freeButton, !drawnBefore);
    SetActive(rewardedButton, drawnBefore);
}
