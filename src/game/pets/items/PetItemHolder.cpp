/*
 * Keeps one pet slot showing the model of the item placed in it. While enabled it listens to
 * OnItemPlaced, ignores other slots, destroys the copies it made before and hangs a fresh copy of
 * the item's model on the pet.
 */
#include "game/pets/items/PetItemHolder.h"

#include "game/core/flow/EventManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace {

constexpr float BounceSeconds = 0.1f;

}  // namespace

void PetItemHolder::OnEnable() {
    EventManager::OnItemPlaced.Join(this, &PetItemHolder::UpdateUpgrade);
}

void PetItemHolder::OnDisable() {
    EventManager::OnItemPlaced.Leave(this, &PetItemHolder::UpdateUpgrade);
}

void PetItemHolder::UpdateUpgrade(PetItemCategory placed, std::string_view itemName) {
    if (placed != slot) return;
    DestroyUpgrades(false);
    const Ref<SceneObject> model = PetItemEconomy::Instance().GetUpgrade(placed, itemName);
    // An item without a model puts nothing on, rather than what the slot wore before.
    if (!model) return;
    SceneObject& copy = model->Copy();
    currentUpgrades.push_back(copy);
    copy.SetParent(parent ? parent : Object());
    // The pose is reset after parenting, so the copy sits exactly on its parent whatever pose the
    // template had.
    copy.SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
    OnSpawn.Raise();
    if (bounce) TweenExtension::Bounce(copy, BounceSeconds, Ease::Linear);
}

void PetItemHolder::DestroyUpgrades(bool winStatus) {
    // A true status leaves the models on and the list untouched.
    if (winStatus) return;
    for (const Ref<SceneObject>& placed : currentUpgrades) {
        if (placed) placed->Destroy();
    }
    currentUpgrades = {};
}
