/*
 * Builds the stage for pet-item fragments: one economy on the stage, a card for each fragment
 * name, and buttons that act on that economy. A card's slider and count label both carry the
 * fragment's name as their key. The buttons reach the economy through its instance, and the two
 * that change amounts refresh the labels afterwards.
 */
#include "content/scenes/workshop/Stations.h"
#include "content/templates/pets/items/PetItemTemplates.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/FragmentText.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace scenes {

void BuildItemStation(SceneObject& stage) {
    const Bench bench(stage,
                      "Fragments of the first four weapons: five more or fewer of each, counted up as a player "
                      "would see them, and the cards' icons put on again.");
    PetItemEconomy& economy = stage.Add<PetItemEconomy>();
    templates::FillPetItemEconomy(economy);
    // Cut after the fill and before the loop that reads the list, so four cards are made.
    economy.allFragments.resize(4);

    SceneObject& row = kit::Row(bench.screen, "Cards", {kit::Center, {0, 40}, {500, 190}}, 10);
    List<Ref<FragmentText>> counts;
    for (const std::string& name : economy.allFragments) {
        SceneObject& card = kit::Group(row, name, {.size = {112, 180}});
        auto& slider = card.Add<FragmentSlider>();
        slider.fragmentType = name;
        slider.backgroundImage = kit::Panel(card, "Back", kit::Inset(), {palette::Muted, 20, kit::Finish::Card});
        slider.itemIcon = kit::Picture(card, "Icon", {kit::Top, {0, -56}, {96, 96}});
        // Registered once its name, background and icon are set, so the economy's list holds no
        // half-filled slider.
        economy.FragmentSliders.push_back(slider);
        Text& count = kit::Label(card, "0", {kit::Bottom, {0, 34}, {100, 44}}, {.size = 36, .color = palette::Gold});
        auto& fragments = count.Object().Add<FragmentText>();
        fragments.fragmentType = name;
        counts.push_back(fragments);
    }
    // Copies the list, because the button handlers outlive this function; capturing by reference
    // would leave them with a dead local.
    const auto recount = [counts] {
        for (const Ref<FragmentText>& count : counts) count->UpdateCurrency();
    };
    bench.AddButton("ADD 5", palette::Good).Wire([recount] {
        PetItemEconomy::Instance().Add5Fragments();
        recount();
    });
    bench.AddButton("TAKE 5", palette::Bad).Wire([recount] {
        PetItemEconomy::Instance().Remove5Fragments();
        recount();
    });
    bench.AddButton("ICONS").Wire([] { PetItemEconomy::Instance().ReplaceImages(); });
}

}  // namespace scenes
