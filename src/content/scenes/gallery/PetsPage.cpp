#include "content/kit/Interface.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/Pets.h"
#include "content/templates/pets/items/PetItemTemplates.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/Pet.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace scenes {
namespace {

constexpr Vec2 PetPitch{1.15f, 1.15f};
constexpr float ShownScale = 0.85f;

/// Dresses every pet on the page in the first item of each slot that the catalogue holds, once all have come out. Shown
/// alone, the page has no items page beside it to have filled the catalogue. A coat would hide the pets' own colours,
/// which tell one evolution from the next, so they go without.
class Dresser : public Component {
    void OnFirstFrame() override {
        PetItemEconomy& economy = PetItemEconomy::Instance();
        if (economy._items.empty()) templates::FillPetItemEconomy(economy);
        const List<PetItemData>& catalogue = economy._items;
        using enum PetItemCategory;
        for (const PetItemCategory slot : {Weapon, Head, Accesory}) {
            const PetItemData* item = catalogue.Find([&](const PetItemData& each) { return each.category == slot; });
            if (item) EventManager::OnItemPlaced.Raise(slot, item->itemName);
        }
    }
};

}  // namespace

void BuildPetsPage(SceneObject& stage) {
    const float first = (templates::PetCount - 1) / 2.0f;
    for (int index = 0; index < templates::PetCount; ++index) {
        const float z = (first - float(index)) * PetPitch.y;
        kit::WorldLabel(stage, std::string(templates::PetName(index)),
                        {.position = {-2.3f, 0.2f, z}, .size = 0.2f, .faceCamera = true});
        for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution) {
            const float x = (float(evolution) - (templates::PetEvolutions - 1) / 2.0f) * PetPitch.x;
            SceneObject& place = stage.AddChild(fmt::format("Evolution {}", evolution + 1), {x + 0.45f, 0, z});
            // Held still, at the evolution of its column.
            Pet& pet = templates::AddPet(place, index, false);
            pet.SetEnabled(false);
            pet.Object().SetLocalScale(ShownScale).SetLocalAngles({0, 180, 0});
            for (int look = 0; look < pet._upgrades.Count(); ++look) pet._upgrades[look]->SetActive(look == evolution);
        }
    }
    for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution) {
        const float x = (float(evolution) - (templates::PetEvolutions - 1) / 2.0f) * PetPitch.x;
        kit::WorldLabel(stage, fmt::format("{}", evolution + 1),
                        {.position = {x + 0.45f, 0.2f, (first + 0.9f) * PetPitch.y},
                         .size = 0.3f,
                         .color = palette::Gold,
                         .faceCamera = true});
    }
    stage.Add<Dresser>();
}

}  // namespace scenes
