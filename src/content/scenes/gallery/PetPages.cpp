#include "content/kit/Interface.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/Pets.h"
#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace scenes {
namespace {

/// Turned to the camera, which looks along +z.
SceneObject& AddFigure(SceneObject& place, int pet, int evolution, float scale) {
    SceneObject& holder = place.AddChild("Holder").SetLocalScale(scale).SetLocalAngles({0, 180, 0});
    return templates::AddPetFigure(holder, pet, evolution);
}

/// One pet at a time, at each of its evolutions, in its own colours or in the example skin.
class Nursery : public Component {
public:
    Ref<Text> name;
    Ref<SceneObject> golden, plain;                          ///< Skin models, shown by turns.
    std::array<Ref<Image>, templates::PetEvolutions> icons;  ///< The pictures that the menus show of each evolution.

    void ToggleSkin() {
        const bool wearing = golden->IsActiveSelf();
        golden->SetActive(false);
        plain->SetActive(false);
        (wearing ? plain : golden)->SetActive(true);
    }

    void NextPet() {
        _pet = (_pet + 1) % templates::PetCount;
        name->text = std::string(templates::PetName(_pet));
        for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution)
            icons[size_t(evolution)]->sprite = templates::PetIcon(_pet, evolution);
        if (_pen) _pen->Destroy();
        _pen = Object().AddChild("Pen", [this](SceneObject& pen) {
            for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution) {
                SceneObject& place =
                    pen.AddChild("Evolution", {evolution % 2 ? 1.2f : -1.2f, 0, evolution < 2 ? 1.9f : -1.3f});
                // The back row's on its outer side, where the row in front hides none of it.
                const Vec3 label = evolution < 2 ? Vec3(evolution % 2 ? 0.9f : -0.9f, 0.1f, -0.4f) : Vec3(0, 0.1f, -1);
                kit::WorldLabel(place, fmt::format("{}", evolution + 1),
                                {.position = label, .size = 0.3f, .faceCamera = true});
                // Small enough that the last evolution, which stands the tallest, hides none of the others.
                AddFigure(place, _pet, evolution, 1.4f);
                kit::Animate(place, AnimationClip::Loop(6).Swing("", {0, 25, 0}, 0.25f * float(evolution)));
            }
        });
    }

private:
    void OnFirstFrame() override { NextPet(); }

    int _pet = -1;
    Ref<SceneObject> _pen;
};

}  // namespace

void BuildPetEvolutionsPage(SceneObject& stage) {
    Nursery& nursery = stage.Add<Nursery>();
    const kit::ButtonParts button =
        kit::Button(kit::Screen(stage.AddChild("Screen")), "Next Pet", {kit::Bottom, {0, 128}, {240, 68}},
                    {.text = "Pet", .color = palette::Good});
    nursery.name = button.label;
    button.onClick.Wire(nursery, &Nursery::NextPet);

    SceneObject& strip = kit::Row(*button.root.Parent(), "Icons", {kit::Top, {0, -200}, {440, 100}}, 10);
    for (Ref<Image>& icon : nursery.icons)
        icon = kit::Picture(kit::Panel(strip, "Icon", {.size = {100, 100}}, {.color = palette::Card}).Object(),
                            "Picture", kit::Inset(6));

    SceneObject& skins = stage.AddChild("Skins");
    nursery.golden = templates::AddGoldenPetSkin(skins).SetActive(false);
    nursery.plain = templates::AddDefaultPetSkin(skins).SetActive(false);
    kit::Button(*button.root.Parent(), "Skin", {kit::Top, {0, -128}, {180, 56}},
                {.text = "SKIN", .color = palette::Gold})
        .onClick.Wire(nursery, &Nursery::ToggleSkin);
}

}  // namespace scenes
