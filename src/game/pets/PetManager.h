#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "game/core/flow/Singleton.h"
#include "game/pets/PetStatType.h"

class Pet;

/// The pictures of one pet.
struct PetSprites {
    engine::List<engine::Sprite> petUpgradeIcons;  ///< One for each evolution.
};

/// The player's pets and the bonuses they give. A placeholder until the pets come: no pet is ever set and every bonus
/// is 0.
class PetManager : public PersistentSingleton<PetManager> {
public:
    int PetTutorialLevel = 11;
    engine::Ref<Pet> CurrentInGamePet;  ///< None while no pet is unlocked.
    engine::List<::PetSprites> PetSprites;
    std::array<float, 4> buffValues{};  ///< Of the equipped items, in percent, by PetStatType.

    /// The whole bonus to a stat, in percent.
    float GetTotalBuffValuePerformant(PetStatType stat) const { return buffValues.at(size_t(stat)); }
    /// Will put the chosen pet beside the row; does nothing until the pets come.
    void InitiatePet() {}
};
