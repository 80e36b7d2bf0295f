/*
 * Reads and writes the fragments, levels, open flags and worn items of the pets in the save store.
 * Reads go through one helper that tells a missing key from one of the wrong type, and levels and
 * worn items are then checked against their ranges. A corrected value is only returned, not
 * written back, so the warning repeats until something saves over it.
 */
#include "game/pets/items/PetItemStore.h"

#include "engine/storage/Stores.h"

using namespace engine;

namespace PetItemStore {
namespace {

// The suffix keeps this key apart from the fragments, which are stored under the bare item name:
// "hat" holds the count, "hat_level" the level.
std::string LevelKey(std::string_view item) {
    return fmt::format("{}_level", item);
}
std::string OpenKey(std::string_view item) {
    return fmt::format("{}_open", item);
}

/// None when the key is missing; the fallback, with a line in the log, when it holds something else.
template <class T>
std::optional<T> Read(std::string_view key, T fallback, std::string_view kind) {
    if (!SaveStore::Has(key)) return std::nullopt;
    if (std::optional<T> value = SaveStore::Load<T>(key)) return value;
    Log::Warning("{} holds no {}; taking the default", key, kind);
    return fallback;
}

}  // namespace

int Fragments(std::string_view item, int fallback) {
    // The fallback is passed twice: once for a key of the wrong type, once for a missing one.
    return Read(item, fallback, "whole number").value_or(fallback);
}

void SaveFragments(std::string_view item, int amount) {
    SaveStore::Save(item, amount);
}

bool HasLevel(std::string_view item) {
    return SaveStore::Has(LevelKey(item));
}

int Level(std::string_view item) {
    const std::string key = LevelKey(item);
    const int level = Read(key, FirstItemLevel, "whole number").value_or(FirstItemLevel);
    if (level >= FirstItemLevel && level <= MaxItemLevel) return level;
    Log::Warning("{} holds level {}, which no item has; taking the nearest", key, level);
    // A stored 9 reads as 6 and a stored 0 as 1.
    return std::clamp(level, FirstItemLevel, MaxItemLevel);
}

void SaveLevel(std::string_view item, int level) {
    SaveStore::Save(LevelKey(item), level);
}

bool Open(std::string_view item) {
    return Read(OpenKey(item), false, "true or false").value_or(false);
}

void SaveOpen(std::string_view item, bool open) {
    SaveStore::Save(OpenKey(item), open);
}

std::string EquipKey(PetItemCategory slot) {
    return fmt::format("{}_EquipData", NameOf(slot));
}

EquippedPetItem Equipped(PetItemCategory slot) {
    const std::string key = EquipKey(slot);
    EquippedPetItem worn = Read(key, EquippedPetItem{.category = slot}, "worn item").value_or(EquippedPetItem{});
    // An empty record takes the slot's category, since a default one says Weapon even when read
    // for Head. A worn one keeps its own, so that the check below can catch a mismatch.
    worn.category = worn.equipped ? worn.category : slot;
    if (worn.equipped && (worn.category != slot || worn.level < FirstItemLevel || worn.level > MaxItemLevel)) {
        Log::Warning("{} names {} of slot {} at level {}, which cannot be worn there; wearing nothing", key,
                     worn.fragmentType, int(worn.category), worn.level);
        return {.category = slot};
    }
    return worn;
}

void SaveEquipped(PetItemCategory slot, const EquippedPetItem& worn) {
    SaveStore::Save(EquipKey(slot), worn);
}

}  // namespace PetItemStore
