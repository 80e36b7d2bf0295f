/*
 * Keeps the worn item of one category in step across the slot's picture, the store, the cards'
 * flags and PetManager. On loading, the stored choice is checked and then put on through the
 * card's own Equip, which comes back to Equip here, so loading and choosing share one path. Equip
 * and Unequip change `equippedItem` before they save and redraw, because SaveEquipped and Wear
 * read it.
 */
#include "game/pets/items/ItemSocket.h"

#include "engine/Ui.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemInventory.h"
#include "game/pets/items/PetItemStore.h"

using namespace engine;

std::string ItemSocket::SaveKey() const {
    return PetItemStore::EquipKey(category);
}

void ItemSocket::LoadAndWear() {
    // Raised first, so that CheckSockets does not load this slot a second time.
    loaded = true;
    LoadEquipped();
    if (!equippedItem.equipped) return UnWear();
    // LoadEquipped keeps only a name that has a card, so the card is there. Its level is read
    // before Equip, which copies it into `equippedItem`.
    const Ref<FragmentSlider> card = PetItemEconomy::Instance().GetFragmentSlider(equippedItem.fragmentType);
    card->UpdateLevels(true);
    card->Equip();
}

void ItemSocket::LoadEquipped() {
    equippedItem = PetItemStore::Equipped(category);
    if (!equippedItem.equipped) return;
    // A name from an older catalogue, or one mangled on the disk, has nothing to put on: the slot stays empty.
    const PetItemEconomy& economy = PetItemEconomy::Instance();
    const PetItemData* item = economy.GetItem(equippedItem.fragmentType);
    if (item && item->category == category && item->model && economy.GetFragmentSlider(item->itemName)) return;
    Log::Warning("{} names {}, which has no card, entry or model; wearing nothing", SaveKey(),
                 equippedItem.fragmentType);
    equippedItem.Reset();
}

void ItemSocket::SaveEquipped() const {
    PetItemStore::SaveEquipped(category, equippedItem);
}

void ItemSocket::Equip(FragmentSlider& card) {
    equippedItem.equipped = true;
    equippedItem.fragmentType = card.fragmentType;
    equippedItem.category = card.category;
    equippedItem.level = card.currentLevel;
    card.equipped = true;
    // `card` may be the popup's view, so the item's own card in the list is marked too.
    if (const Ref<FragmentSlider> own = PetItemEconomy::Instance().GetFragmentSlider(card.fragmentType))
        own->equipped = true;
    EventManager::OnItemPlaced.Raise(category, card.fragmentType);
    PetManager::Instance().AddEquipped(card);
    SaveEquipped();
    Wear();
}

void ItemSocket::Unequip(FragmentSlider& card) {
    EventManager::OnItemPlaced.Raise(category, "");
    PetManager::Instance().RemoveEquipped(card);
    card.equipped = false;
    if (const Ref<FragmentSlider> own = PetItemEconomy::Instance().GetFragmentSlider(card.fragmentType))
        own->equipped = false;
    // Emptied before saving, so the store gets the bare slot and the item does not come back on
    // the next load.
    equippedItem.Reset();
    SaveEquipped();
    UnWear();
}

void ItemSocket::Wear() {
    const PetItemEconomy& economy = PetItemEconomy::Instance();
    SetActive(emptyHolder ? emptyHolder->Object() : Ref<SceneObject>{}, false);
    if (itemImageHolder) {
        itemImageHolder->sprite = economy.GetIcon(equippedItem.fragmentType);
        itemImageHolder->Object().SetActive(true);
    }
    if (itemBackground) itemBackground->color = economy.GetBackGroundColor(equippedItem.fragmentType);
}

void ItemSocket::UnWear() {
    SetActive(emptyHolder ? emptyHolder->Object() : Ref<SceneObject>{}, true);
    SetActive(itemImageHolder ? itemImageHolder->Object() : Ref<SceneObject>{}, false);
    if (itemBackground) itemBackground->color = defaultBackgroundColor;
}

void ItemSocket::OpenItemInventory() {
    if (!inventory) return;
    inventory->SetupFor(category);
    inventory->Open();
}
