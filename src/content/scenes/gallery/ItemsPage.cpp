#include "content/kit/Interface.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/pets/items/PetItemTemplates.h"
#include "game/pets/items/PetChest.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace scenes {

void BuildItemsPage(SceneObject& stage) {
    constexpr Vec2 Pitch{1.05f, 1.4f};
    // Weapons and hats are small beside a coat, which wraps the whole pet.
    constexpr float Scales[CategoryCount] = {1.7f, 1.5f, 0.9f, 1.2f};
    PetItemEconomy& economy = stage.Add<PetItemEconomy>();
    templates::FillPetItemEconomy(economy);
    // A row for each slot, from the commonest item to the most legendary.
    for (int category = 0; category < CategoryCount; ++category) {
        int column = 0;
        for (const PetItemData& item : economy._items) {
            if (int(item.category) != category) continue;
            const Vec3 at{(float(column++) - 3.5f) * Pitch.x, 0.45f, (1.5f - float(category)) * Pitch.y};
            item.model->Copy(stage).SetLocalPosition(at).SetLocalAngles({0, 200, 0}).SetLocalScale(Scales[category]);
        }
    }
    for (const bool large : {false, true}) {
        SceneObject& chest = templates::AddPetChest(stage, large).Object().SetActive(true);
        chest.SetLocalPosition({large ? 1.8f : -1.8f, 0, 4.4f}).SetLocalAngles({0, large ? -15.0f : 15.0f, 0});
    }
}

}  // namespace scenes
