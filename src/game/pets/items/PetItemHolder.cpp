#include "game/pets/items/PetItemHolder.h"

// Interim, so that the pet models can carry their holders: it places nothing. The items' own rules replace this file.

void PetItemHolder::UpdateUpgrade(PetItemCategory, std::string_view) {}
void PetItemHolder::DestroyUpgrades(bool) {}
void PetItemHolder::OnEnable() {}
void PetItemHolder::OnDisable() {}
