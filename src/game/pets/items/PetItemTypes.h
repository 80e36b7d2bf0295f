#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"
#include "engine/storage/Archive.h"
#include "game/pets/PetItemCategory.h"
#include "game/pets/PetStatType.h"

/// How rare an item is. The quality table lists them in this order.
enum class PetItemQuality { Common, Rare, Epic, Legendary };

/// Items go from the level of their first draw to the last, which no fragment raises.
inline constexpr int FirstItemLevel = 1, MaxItemLevel = 6;
/// Of each category; the inventory counts against it.
inline constexpr int ItemsPerCategory = 8;
inline constexpr int CategoryCount = 4;

/// The member's own name, which stored keys are made of.
std::string_view NameOf(PetItemCategory category);
std::string_view NameOf(PetItemQuality quality);

/// One bonus of an item, in percent. It opens at an item level and grows with each level after.
struct PetStats {
    PetStatType statType = PetStatType::Damage;
    bool isPassiveStat = false;  ///< Counts for every opened item, worn or not.
    int openLevel = 1;
    float baseAmount = 0;
    float increasePerLevel = 0;

    float GetTotal(int level) const { return baseAmount + increasePerLevel * float(level); }
    bool IsOpen(int level) const { return level >= openLevel; }
    float GetNextLevel() const { return increasePerLevel; }
    /// What it is worth at an item level: nothing until it opens.
    float ValueAt(int level) const { return IsOpen(level) ? GetTotal(level) : 0; }
};

/// One item of the catalogue. Its name is also its fragment currency, the stem of its stored keys and its card's.
struct PetItemData {
    std::string itemName;
    PetItemQuality quality = PetItemQuality::Common;
    engine::Sprite itemIcon;
    std::string inGameName;
    engine::List<PetStats> stats;            ///< Active ones first: the popup heads the first open passive one.
    engine::Ref<engine::SceneObject> model;  ///< What a pet wears; a template.
    PetItemCategory category = PetItemCategory::Weapon;
};

/// The look of a quality and how often each chest gives it.
struct PetQualityData {
    PetItemQuality quality = PetItemQuality::Common;
    engine::Color color;                     ///< Of its texts.
    engine::Color backgroundColor;           ///< Behind its icons.
    engine::List<double> spawnRatesByChest;  ///< Entry k is the weight in chest k.
};

/// How a category is called, one and many.
struct NameCategoryPair {
    std::string singleName, pluralName;
    PetItemCategory category = PetItemCategory::Weapon;
};

/// The fragments owned of one item, stored under the item's name.
struct PetItem {
    std::string itemName;
    int amount = 0;

    /// The count may be negative; there is no floor.
    void Add(int count);
    void Save() const;
    void Load();
    const std::string& UniqueSaveKey() const { return itemName; }
    int CurrentCount() const { return amount; }
    bool IsEnough(int count) const { return amount - count >= 0; }
};

/// What one slot wears, stored whole under the category's name + "_EquipData".
struct EquippedPetItem {
    bool equipped = false;
    std::string fragmentType;  ///< Kept by an unequip.
    PetItemCategory category = PetItemCategory::Weapon;
    int level = 0;  ///< When last equipped; 0 after an unequip.
    int upgradeIndex = 0;

    void Reset() {
        equipped = false;
        level = 0;
    }
    void Fields(engine::Archive& archive);
};
