/*
 * Gives categories and qualities their names and carries out changes to the fragment wallet. A
 * change to an amount is announced to listeners and stored at once, so callers of Add need no
 * separate save.
 */
#include "game/pets/items/PetItemTypes.h"

#include "game/core/NameTable.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/items/PetItemStore.h"

namespace {

// These spellings are part of stored keys, such as "Accesory_EquipData"; changing one would leave
// players' worn items under the old key.
constexpr Named<PetItemCategory> CategoryNames[] = {{PetItemCategory::Weapon, "Weapon"},
                                                    {PetItemCategory::Head, "Head"},
                                                    {PetItemCategory::Skin, "Skin"},
                                                    {PetItemCategory::Accesory, "Accesory"}};
constexpr Named<PetItemQuality> QualityNames[] = {{PetItemQuality::Common, "Common"},
                                                  {PetItemQuality::Rare, "Rare"},
                                                  {PetItemQuality::Epic, "Epic"},
                                                  {PetItemQuality::Legendary, "Legendary"}};

}  // namespace

std::string_view NameOf(PetItemCategory category) {
    return FindName(CategoryNames, category);
}

std::string_view NameOf(PetItemQuality quality) {
    return FindName(QualityNames, quality);
}

void PetItem::Add(int count) {
    amount += count;
    // Listeners run before the save, so they should use the amount passed here: the store still
    // holds the old one.
    EventManager::OnCurrencyChange.Raise(itemName, amount);
    Save();
}

void PetItem::Save() const {
    PetItemStore::SaveFragments(itemName, amount);
}

void PetItem::Load() {
    // The present amount serves as the default, so an item with nothing stored keeps it.
    amount = PetItemStore::Fragments(itemName, amount);
}

void EquippedPetItem::Fields(engine::Archive& archive) {
    archive("equipped", equipped)("fragmentType", fragmentType)("category", category)("level", level);
    archive("upgradeIndex", upgradeIndex);
}
