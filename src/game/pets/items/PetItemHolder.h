#pragma once

#include "engine/Core.h"
#include "game/pets/PetItemCategory.h"

/// One slot on a pet model: whenever the slot's item changes, it puts that item's model on.
class PetItemHolder : public engine::Component {
public:
    bool bounce = false;  ///< Pop the model in.
    engine::Event<> OnSpawn;
    PetItemCategory slot = PetItemCategory::Weapon;
    engine::Ref<engine::SceneObject> parent;  ///< Where the model goes.
    engine::List<engine::Ref<engine::SceneObject>> currentUpgrades;

    void UpdateUpgrade(PetItemCategory slot, std::string_view itemName);
    void DestroyUpgrades(bool winStatus);

private:
    void OnEnable() override;
    void OnDisable() override;
};
