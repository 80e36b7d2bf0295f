#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "engine/scene/SceneObject.h"

class PetChest;
class PetItemEconomy;

namespace templates {

/// Gives the economy the catalogue of `petItems.json`, with each item's model and icon, the quality table, the
/// category names, the chest prices, an empty wallet entry for each item and the models of empty slots.
void FillPetItemEconomy(PetItemEconomy& economy);

/// A chest on a stage, hidden until a draw opens it: its body on a spring, its lid, and what shines out of it.
/// `large` is the dearer one.
PetChest& AddPetChest(engine::SceneObject& stage, bool large);
/// A picture of a closed chest, for its buttons.
engine::Sprite PetChestIcon(bool large);

}  // namespace templates
