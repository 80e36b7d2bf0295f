#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/templates/Pets.h"
#include "engine/render/meshes/Portrait.h"
#include "game/pets/Pet.h"

using namespace engine;

// Interim: one ball for every pet and evolution, wired as the real ones will be. The pets' own models replace this
// file.

namespace templates {

Pet& AddPet(SceneObject& parent, int index, bool inGame) {
    SceneObject& root = parent.AddChild(fmt::format("{}{}", PetName(index), inGame ? " Runner" : ""));
    Pet& pet = root.Add<Pet>();
    pet._petIndex = index;
    pet._inGamePet = inGame;
    for (int evolution = 0; evolution < PetEvolutions; ++evolution) {
        SceneObject& look = root.AddChild(fmt::format("Evolution {}", evolution));
        kit::Mesh(look, kit::Sphere(0.4f + 0.05f * float(evolution)).Move(0, 0.5f, 0).Paint(palette::White));
        pet._upgrades.push_back(look);
    }
    pet._firePoint = root.AddChild("Fire Point").SetLocalPosition({0, 0.5f, 0.5f});
    pet.followTarget = pet._firePoint;
    return pet;
}

Sprite PetIcon(int index, int evolution) {
    return PortraitOf([=](SceneObject& root) { AddPet(root, index, false)._upgrades[evolution]->SetActive(true); });
}

std::string_view PetName(int index) {
    static constexpr std::array<std::string_view, PetCount> names{"Pet 1", "Pet 2", "Pet 3", "Pet 4",
                                                                  "Pet 5", "Pet 6", "Pet 7"};
    return names.at(size_t(index));
}

}  // namespace templates
