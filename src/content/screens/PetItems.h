#pragma once

namespace engine {
class SceneObject;
}
namespace scenes {
struct RunnerScene;
}

namespace screens {

/// Where the pets tab puts what the items bring.
struct PetItemPlaces {
    engine::SceneObject& leftSockets;   ///< A column for the weapon and head sockets.
    engine::SceneObject& rightSockets;  ///< And one for the skin and accessory sockets.
    engine::SceneObject& chests;        ///< Room for the two chests' cards, side by side.
    engine::SceneObject& petsSection;   ///< Hidden while a chest shows what it gave.
};

/// The pets' items: the economy and its catalogue, the item sockets, the chests' buttons, the inventory of each slot,
/// the item popup, the 3D chests and the panel that reveals a draw.
void AddPetItems(scenes::RunnerScene& s, const PetItemPlaces& places);

}  // namespace screens
