#include "game/pets/PetManager.h"

#include "game/pets/Pet.h"

// Interim: no pet is made yet, so every bonus but the record's own arrays stays 0. The pets' own rules replace this
// file.

void PetManager::InitiatePet() {}
void PetManager::ActivateCurrentSlot() {}
void PetManager::LoadData() {
    _dataLoaded = true;
}
void PetManager::UpdateBuffData() {}
void PetManager::CollectPassiveStats() {}
void PetManager::AddEquipped(const FragmentSlider&) {}
void PetManager::RemoveEquipped(const FragmentSlider&) {}
void PetManager::EquipPhysicalItems() {}
void PetManager::UnequipAll() {}

float PetManager::GetTotalBuffValuePerformant(PetStatType stat) const {
    const auto i = size_t(stat);
    return buffValues.at(i) + petBaseValues.at(i) + passiveValues.at(i);
}

float PetManager::GetTotalBuffValue(PetStatType stat) const {
    const auto i = size_t(stat);
    return buffValues.at(i) + petBaseValues.at(i);
}

void PetManager::OnEnable() {}
void PetManager::OnDisable() {}
