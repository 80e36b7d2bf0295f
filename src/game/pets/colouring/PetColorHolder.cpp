/*
 * Enabling the model raises one of two events, which every enabled PetColorizer answers.
 */
#include "game/pets/colouring/PetColorHolder.h"

#include "game/core/flow/EventManager.h"

void PetColorHolder::OnEnable() {
    if (isDefault) {
        EventManager::OnDefaultPetSkinSpawn.Raise();
    } else {
        EventManager::OnPetSkinSpawn.Raise(PetColorSelections);
    }
}
