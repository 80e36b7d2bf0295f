#pragma once

#include <string_view>

#include "game/pets/items/PetItemTypes.h"

/// The save store's keys of the pet items, read as carefully as the record: a key that holds another kind of value
/// falls back to a plain default, with a line in the log. Each item's keys are named after it.
namespace PetItemStore {

/// The fragments owned, or `fallback` when none are stored.
int Fragments(std::string_view item, int fallback);
void SaveFragments(std::string_view item, int amount);

bool HasLevel(std::string_view item);
/// 1 to 6; 1 when none is stored.
int Level(std::string_view item);
void SaveLevel(std::string_view item, int level);

/// Whether the item has been drawn.
bool Open(std::string_view item);
void SaveOpen(std::string_view item, bool open);

std::string EquipKey(PetItemCategory slot);
/// What the slot wears, as stored. A record that names an item of another slot, or holds a level out of range, reads
/// as nothing worn; whether the item still exists is the economy's to say.
EquippedPetItem Equipped(PetItemCategory slot);
void SaveEquipped(PetItemCategory slot, const EquippedPetItem& worn);

}  // namespace PetItemStore
