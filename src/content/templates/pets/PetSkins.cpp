/*
 * Makes the objects that recolour pets, each a `PetColorHolder` that either lists a colour for
 * each channel or is marked as the default. All are created inactive, filled and only then
 * switched on; filling them later would be too late for what the holder tells the pets when
 * enabled.
 */
#include "content/kit/Palette.h"
#include "content/templates/Pets.h"
#include "game/pets/colouring/PetColorHolder.h"

using namespace engine;

namespace templates {

SceneObject& AddPetSkin(SceneObject& parent, std::string name, std::vector<PetColorSelections> selections) {
    // Set before it is first enabled, which is when it tells the pets.
    SceneObject& skin = parent.AddChild(std::move(name)).SetActive(false);
    skin.Add<PetColorHolder>().PetColorSelections.assign(selections.begin(), selections.end());
    return skin.SetActive(true);
}

SceneObject& AddDefaultPetSkin(SceneObject& parent) {
    SceneObject& skin = parent.AddChild("Default Skin").SetActive(false);
    skin.Add<PetColorHolder>().isDefault = true;
    return skin.SetActive(true);
}

SceneObject& AddGoldenPetSkin(SceneObject& parent) {
    // Three shades serve five channels, so that neighbouring parts can still be told apart in one
    // metal.
    const Color gold = palette::Gold, deep = palette::Gold.Darker(0.25f), pale = palette::Gold.Lighter(0.55f);
    return AddPetSkin(parent, "Golden Skin",
                      {{PetColorChannel::Color1, gold},
                       {PetColorChannel::Color2, pale},
                       {PetColorChannel::Color3, deep},
                       {PetColorChannel::Color4, deep},
                       {PetColorChannel::Color5, pale}});
}

}  // namespace templates
