#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "game/core/flow/Singleton.h"
#include "game/pets/PetItemCategory.h"
#include "game/pets/PetStatType.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

class FragmentSlider;
class Pet;

/// The pictures of one pet, one for each evolution.
struct PetSprites {
    engine::List<engine::Sprite> petUpgradeIcons;
};

/// A pet's bonuses at one evolution, in percent, in `PetStatType` order.
struct PetBaseStats {
    float Damage = 0, FireRate = 0, Range = 0, Income = 0;
};

struct PetBaseStatsByEvolve {
    engine::List<PetBaseStats> StatsByEvolve;
};

/// One worn item: its slot, its name and the level it had when it was last put on.
struct EquippedItemData {
    PetItemCategory ItemCategory = PetItemCategory::Weapon;
    std::string fragmentType;
    int level = 1;

    void Change(PetItemCategory category, std::string name, int newLevel) {
        ItemCategory = category;
        fragmentType = std::move(name);
        level = newLevel;
    }
};

/// The roster of pets and the numbers that make a pet strong. Every pet is here twice: as the model of the pets tab,
/// and as the template of the copy that runs beside the hands.
class PetManager : public PersistentSingleton<PetManager> {
public:
    int PetTutorialLevel = 11;
    engine::List<engine::Ref<Pet>> _petList;        ///< The pets tab's models; index = pet.
    engine::List<engine::Ref<Pet>> _inGamePetList;  ///< The run templates, kept hidden.
    bool _dataLoaded = false;
    engine::List<float> PetDamageList, PetFireRateList, PetRangeList;  ///< By evolution; shared by all pets.
    engine::Ref<Pet> CurrentInGamePet;                                 ///< None while no pet runs.
    engine::Ref<engine::ParticleSystem> EvolveParticle;
    engine::List<::PetSprites> PetSprites;
    std::array<engine::Ref<engine::Text>, 4> statTexts, baseStatTexts, passiveStatTexts;
    engine::List<PetBaseStatsByEvolve> PetBaseStats;
    engine::List<EquippedItemData> equipsOnMerge;  ///< At most one for each category.
    std::array<float, 4> buffValues{}, petBaseValues{}, passiveValues{};

    /// Puts the chosen pet beside the row when it is unlocked, or takes the last one away.
    void InitiatePet();
    void ActivateCurrentSlot();
    void LoadData();
    void UpdatePetStats() { UpdateBuffData(); }
    void UpdateBuffData();
    void CollectPassiveStats();
    void AddEquipped(const FragmentSlider& card);
    void RemoveEquipped(const FragmentSlider& card);
    void EquipPhysicalItems();
    void UnequipAll();
    /// The whole bonus to a stat, in percent: worn items, the pet's evolution and every opened item's passives.
    float GetTotalBuffValuePerformant(PetStatType stat) const;
    float GetTotalBuffValue(PetStatType stat) const;
    const engine::List<engine::Ref<Pet>>& PetList() const { return _petList; }
    /// Whether the player has passed the level that opens that pet.
    static bool IsUnlocked(int pet);
    /// A bonus as the readouts show it: "+12.5%".
    static std::string FormatBonus(float percent);
    const engine::List<engine::Ref<Pet>>& InGamePetList() const { return _inGamePetList; }

private:
    void OnEnable() override;
    void OnDisable() override;
};
