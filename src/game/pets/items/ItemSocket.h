#pragma once

#include "engine/Core.h"
#include "game/pets/items/PetItemTypes.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class FragmentSlider;
class PetItemInventory;

/// One slot of the pets tab: it shows what is worn there, opens the list of its category, stores the choice and tells
/// the pets when it changes. What is worn belongs to the player, so every pet shows it.
class ItemSocket : public engine::Component {
public:
    PetItemCategory category = PetItemCategory::Weapon;
    engine::Ref<PetItemInventory> inventory;
    EquippedPetItem equippedItem;
    engine::Ref<engine::Image> emptyHolder, itemImageHolder;
    engine::Color defaultBackgroundColor;
    engine::Ref<engine::Image> itemBackground;
    engine::Ref<engine::SceneObject> dot;  ///< The red dot.
    engine::Ref<engine::Button> button;
    bool loaded = false;

    std::string SaveKey() const;
    void LoadAndWear();
    void LoadEquipped();
    void SaveEquipped() const;
    void Equip(FragmentSlider& card);
    void Unequip(FragmentSlider& card);
    void Wear();
    void UnWear();
    void OpenItemInventory();

private:
    void OnFirstFrame() override { LoadAndWear(); }
};
