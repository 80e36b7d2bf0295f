/*
 * Checks how a chosen colour or skin reaches the materials of the hero's hands and of the pets, on
 * small objects built here without booting the game. For hands, a click event dresses the matching
 * layers, closing the popup saves the choice and a reset drops it, while the popup itself picks
 * the skin to offer and marks the chosen button. For pets, a skin object that becomes active
 * recolours the channels of the pet on show. Most objects are built switched off, filled in and
 * only then activated, because the components act on their fields at that moment. The current
 * weapon index, the player data and the save store are shared by all the hand layers of a case.
 */
#include <gmock/gmock.h>

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/surfaces/TextureAssets.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/colouring/ColorSetter.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/pets/colouring/PetColorHolder.h"
#include "game/pets/colouring/PetColorizer.h"
#include "game/runner/player/WeaponManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Tan is the paint a renderer starts with, so finding it again means untouched or restored.
constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Tan{0.8f, 0.6f, 0.4f, 1}, Green{0, 1, 0, 1};

// A new texture at each call, so comparing pointers tells one pattern from another although their
// contents are alike.
TexturePtr Pattern() {
    return std::make_shared<Texture>(Int2{2, 2});
}

/// A renderer with `materials` materials, each in its own colour.
Renderer& AddRenderer(SceneObject& parent, int materials, Color color = Tan) {
    auto& renderer = parent.AddChild("Renderer").Add<MeshRenderer>();
    // Leaves exactly the number asked for, whatever the component was made with.
    renderer.materials.clear();
    // Each slot gets a material of its own, so paint on one cannot show on another.
    for (int i = 0; i < materials; ++i) renderer.materials.push_back(Share(Material{.color = color}));
    return renderer;
}

class Colouring : public EngineTest {
protected:
    // Runs once for each case; one that relaunches has to load the data again itself.
    Colouring() { DataManager::Instance().LoadData(); }

    /// A hand's layer, as the hero templates make it.
    ColorSetter& AddLayer(std::string name, ColoringType layer, bool inGame,
                          SuperHeroType hero = SuperHeroType::Weblin) {
        SceneObject& object = CreateObject(std::move(name));
        AddRenderer(object, 1);
        // Off until the fields are set: on waking, the setter looks up a saved choice under a key
        // built from them.
        object.SetActive(false);
        ColorSetter& setter = object.Add<ColorSetter>();
        setter.isInGameHand = inGame;
        setter.heroType = hero;
        setter.ColoringType = layer;
        setter.saveKey = "hand";
        // The list of material indexes is empty here, and the renderer's single material is still
        // painted. The layer with details below names its indexes.
        setter.colorables = {{object.Child(0).Get<Renderer>(), {}}};
        object.SetActive(true);
        return setter;
    }

    static const Material& Shown(const ColorSetter& setter) {
        return setter.Object().Child(0).Get<Renderer>()->MaterialAt(0);
    }

    /// A row of the popup: its reset and then these skins.
    static List<Ref<ColorActionInvoker>> Row(ColoringType layer, std::initializer_list<const char*> skins) {
        // The reset is button 0, so the skins count from 1: in a row of Dots, Stripes and Stars,
        // button 3 is Stars.
        List<Ref<ColorActionInvoker>> row;
        const auto add = [&](SkinTexture skin) {
            SceneObject& object = CreateObject("Button");
            object.SetActive(false);
            object.Add<Button>();
            auto& invoker = object.Add<ColorActionInvoker>();
            invoker.coloringType = layer;
            invoker.SkinTexture = std::move(skin);
            invoker._lockedContainer = object.AddChild("Locked");
            object.SetActive(true);
            row.push_back(invoker);
        };
        // A skin without name or texture is what makes this button the reset.
        add({});
        for (const char* skin : skins) add({.Name = skin, .DiffuseTexture = Pattern()});
        return row;
    }

    // Bound when the fixture is made. After a relaunch the instance has to be fetched again, as
    // the saving case does.
    CustomizeManager& popup = CustomizeManager::Instance();
};

TEST_F(Colouring, APickedColourOrSkinDressesTheLayerOfTheHeroOnShowOnly) {
    // Four layers that differ in one thing each: the first should change, the run's hand should
    // change in its own way, and the other channel and the other hero should stay as they are.
    ColorSetter& menu = AddLayer("Hand Layer", ColoringType::Color1, false);
    ColorSetter& run = AddLayer("Hand Layer", ColoringType::Color1, true);
    ColorSetter& sleeve = AddLayer("Forearm Layer", ColoringType::Color2, false);
    ColorSetter& otherHero = AddLayer("Hand Layer", ColoringType::Color1, false, SuperHeroType::Gauntor);
    // The weapon index is the hero's enum value; it decides which hero's layers answer a click.
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Weblin);

    EventManager::OnClickColor.Raise(ColoringType::Color1, Red, nullptr);
    EXPECT_EQ(Shown(menu).color, Red);
    // The same click gives two results: red stays 1 on the menu's hand and comes out as 0.6 on the
    // run's.
    EXPECT_EQ(Shown(run).color, Color(0.6f, 0, 0, 1)) << "the run's shader would burn a pure red out";
    EXPECT_EQ(Shown(sleeve).color, Tan);
    EXPECT_EQ(Shown(otherHero).color, Tan);

    const SkinTexture skin{.Name = "Dots", .DiffuseTexture = Pattern(), .NormalTexture = Pattern()};
    // The blue sent along with the skin is not used. The tint turns white, so that the pattern
    // keeps its own colours.
    EventManager::OnClickColor.Raise(ColoringType::Color1, Blue, &skin);
    EXPECT_EQ(Shown(menu).color, Color(1, 1, 1, 1));
    // The two kinds of hand take the pattern under different property names, _Albedo in the menu
    // and _MainTex in a run.
    EXPECT_EQ(Shown(menu).GetTexture("_Albedo"), skin.DiffuseTexture);
    EXPECT_EQ(Shown(menu).GetTexture("_NormalTexture"), skin.NormalTexture);
    EXPECT_EQ(Shown(run).GetTexture("_MainTex"), skin.DiffuseTexture);
    // The normal map counts only with a strength: 5 while the skin is worn, back to 0 once a plain
    // colour replaces it.
    EXPECT_EQ(Shown(run).GetFloat("_NormalStrength"), 5);

    EventManager::OnClickColor.Raise(ColoringType::Color1, Blue, nullptr);
    EXPECT_EQ(Shown(menu).color, Blue);
    EXPECT_EQ(Shown(menu).texture, nullptr) << "a plain colour takes the skin off";
    EXPECT_EQ(Shown(run).GetFloat("_NormalStrength"), 0);
}

// A hand's layer has its main paint and its details, as the hero templates make it. The skin offer shows a hand dressed
// all over, so a skin's pattern lies on both, while a colour tints the main paint alone.
TEST_F(Colouring, ASkinCoversTheWholeLayerAndAColourAfterItOnlyTheMainPaintWithTheDetailsBare) {
    ColorSetter& layer = AddLayer("Hand Layer", ColoringType::Color1, false);
    Renderer& renderer = *layer.Object().Child(0).Get<Renderer>();
    // Added after the setter woke, so its first values must be cached again below; otherwise the
    // details would have none to go back to.
    renderer.materials.push_back(Share(Material{.color = Green}));
    // The first list names the materials that a colour tints, the second those that a skin covers.
    // Material 1 is only in the second, so it takes the pattern but never the tint.
    layer.colorables = {{&renderer, {0}, {0, 1}}};
    layer.CacheInitialValues();
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Weblin);
    // Returns a copy of the material as it is at the time, so it has to be called again after each
    // event.
    const auto detail = [&] { return renderer.MaterialAt(1); };

    const SkinTexture skin{.Name = "Dots", .DiffuseTexture = Pattern()};
    EventManager::OnClickColor.Raise(ColoringType::Color1, Blue, &skin);
    EXPECT_EQ(Shown(layer).GetTexture("_Albedo"), skin.DiffuseTexture);
    EXPECT_EQ(detail().GetTexture("_Albedo"), skin.DiffuseTexture);
    EXPECT_EQ(detail().color, Green) << "the pattern lies over the details' own paint";

    EventManager::OnClickColor.Raise(ColoringType::Color1, Red, nullptr);
    EXPECT_EQ(Shown(layer).color, Red);
    EXPECT_EQ(detail().texture, nullptr) << "a plain colour takes the skin off the details too";
    EXPECT_EQ(detail().color, Green);
}

// The menu's model saves on close; a run's hand of the same name reads it, and a reset reaches one that was pooled.
TEST_F(Colouring, AChoiceIsSavedForTheRunsHandsAndAResetReachesAHandInItsPool) {
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Weblin);
    ColorSetter& menu = AddLayer("Forearm Layer", ColoringType::Color2, false);
    const SkinTexture skin{.Name = "Dots", .DiffuseTexture = Pattern()};
    // A texture is saved by its id, so it needs one registered before the choice is saved. The
    // loader holds the texture itself, so the same pointer comes back after the relaunch.
    TextureAssets::Register("test/dots", [texture = skin.DiffuseTexture] { return texture; });
    ASSERT_EQ(TextureAssets::Find("test/dots"), skin.DiffuseTexture);
    EventManager::OnClickColor.Raise(ColoringType::Color2, Green, &skin);
    // The click only dresses the model; closing the popup is what writes the choice.
    EventManager::OnCloseCustomizePopUp.Raise();
    EXPECT_TRUE(SaveStore::Has(menu.SaveKey()));
    // Hero, channel, object name and the setter's own key. Whether the hand is in a run is not
    // part of it, which is how a run's hand finds the choice made in the menu.
    EXPECT_EQ(menu.SaveKey(), "Weblin_Color2_Forearm Layer_hand");

    runtime->Quit();
    Relaunch();
    DataManager::Instance().LoadData();
    // No click is raised after the relaunch: the layer dresses itself from the store as it wakes.
    ColorSetter& run = AddLayer("Forearm Layer", ColoringType::Color2, true);
    EXPECT_EQ(Shown(run).texture, skin.DiffuseTexture) << "the skin comes back by its id";
    // White again and not the green sent with the click, as for any layer with a skin on.
    EXPECT_EQ(Shown(run).color, Color(1, 1, 1, 1));
    EventManager::OnCloseCustomizePopUp.Raise();
    EXPECT_TRUE(SaveStore::Has(run.SaveKey())) << "a run's hand leaves the choice alone";

    ColorSetter& menuAgain = AddLayer("Forearm Layer", ColoringType::Color2, false);
    // Switched off before the resets, so it must catch up later by itself.
    run.Object().SetActive(false);  // Back in its pool.
    CustomizeManager& relaunched = CustomizeManager::Instance();
    // The popup's last tab says which channel a reset means. Color1 is tried first, and this
    // Color2 layer has to keep its skin.
    relaunched.lastColoringType = ColoringType::Color1;
    EventManager::OnClickReset.Raise();
    EXPECT_EQ(Shown(menuAgain).texture, skin.DiffuseTexture) << "only the open tab's layer is reset";
    relaunched.lastColoringType = ColoringType::Color2;
    EventManager::OnClickReset.Raise();
    EXPECT_EQ(Shown(menuAgain).color, Tan);
    EXPECT_EQ(Shown(menuAgain).texture, nullptr);
    // The saved entry must go as well, or the next hand to wake would put the old choice on again.
    EXPECT_FALSE(SaveStore::Has(menuAgain.SaveKey()));

    // On waking it finds nothing saved and returns to its own paint, though it still wore the skin
    // when it was switched off.
    run.Object().SetActive(true);
    EXPECT_EQ(Shown(run).color, Tan) << "taken out again, it no longer wears the choice that was reset";
    EXPECT_EQ(Shown(run).texture, nullptr);
}

TEST_F(Colouring, AnEmptyChoiceOrAStillLockedSkinIsNotKept) {
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Weblin);
    ColorSetter& menu = AddLayer("Hand Layer", ColoringType::Color1, false);
    // Closing with nothing picked writes no entry at all, not an empty one.
    EventManager::OnCloseCustomizePopUp.Raise();
    EXPECT_FALSE(SaveStore::Has(menu.SaveKey()));

    // A locked skin is shown on the model as a preview, but closing takes it off and saves
    // nothing.
    const SkinTexture locked{.Name = "Stars", .DiffuseTexture = Pattern(), .RewardedLocked = true};
    EventManager::OnClickColor.Raise(ColoringType::Color1, Blue, &locked);
    EXPECT_EQ(Shown(menu).texture, locked.DiffuseTexture) << "tried on";
    EventManager::OnCloseCustomizePopUp.Raise();
    EXPECT_EQ(Shown(menu).texture, nullptr);
    EXPECT_FALSE(SaveStore::Has(menu.SaveKey()));
}

TEST_F(Colouring, TheSkinOfferedNextIsALockedOneByTheIndexAndNeverOneAlreadyWon) {
    popup.Color1Buttons = Row(ColoringType::Color1, {"Dots", "Stripes", "Stars"});
    popup.Color2Buttons = Row(ColoringType::Color2, {"Dots", "Stripes", "Stars"});
    DataManager& data = DataManager::Instance();
    // The index wraps around the skins still locked: with three of them, 4 leaves 1, which is
    // Stripes.
    data.SkinIndex = 4;
    ASSERT_TRUE(popup.CurrentSkin());
    EXPECT_EQ(popup.CurrentSkin()->Name, "Stripes");

    // Won in the unlock popup while this popup stayed shut: the same index now points at the next locked one.
    data.SkinIndex = 1;
    EXPECT_EQ(popup.CurrentSkin()->Name, "Stripes");
    data.UnlockSkin("Stripes");
    // Only Dots and Stars are locked now, so index 1 means Stars, although SkinIndex has not
    // moved.
    EXPECT_EQ(popup.CurrentSkin()->Name, "Stars");
    // A negative index gives the first locked skin and does not wrap to the last.
    data.SkinIndex = -1;
    EXPECT_EQ(popup.CurrentSkin()->Name, "Dots");

    popup.RefreshUi();
    // Skins are won by name, so Stripes, button 2, opens in both rows, while Stars, button 3,
    // stays locked.
    EXPECT_FALSE(popup.Color2Buttons[2]->_lockedContainer->IsActiveSelf()) << "the second row follows the first";
    EXPECT_TRUE(popup.Color2Buttons[3]->_lockedContainer->IsActiveSelf());

    data.UnlockSkin("Dots");
    data.UnlockSkin("Stars");
    // With every skin won there is nothing to offer, and the answer is null whatever the index
    // says.
    EXPECT_EQ(popup.CurrentSkin(), nullptr);
}

TEST_F(Colouring, TheRowOfAChoiceShowsItSelectedAndTheResetWithout) {
    popup.Color1Buttons = Row(ColoringType::Color1, {"Dots"});
    for (const Ref<ColorActionInvoker>& button : popup.Color1Buttons)
        button->_selectedContainer = button->Object().AddChild("Chosen");
    // One digit for each button in order, the reset first: "10" is the reset chosen, "01" the
    // skin. It also catches two marked at once, or none.
    const auto chosen = [&] {
        std::string shown;
        for (const Ref<ColorActionInvoker>& button : popup.Color1Buttons)
            shown += button->_selectedContainer->IsActiveSelf() ? '1' : '0';
        return shown;
    };
    // No colour is marked as selected, so the choice falls on the reset.
    popup.SelectColor({.selectedColorType = ColoringType::Color1});
    EXPECT_EQ(chosen(), "10");
    DataManager::Instance().UnlockSkin("Dots");
    popup.RefreshUi();
    // The button is found by its texture, which is why the very pointer held by the button is
    // passed.
    popup.SelectColor({.anyColorSelected = true,
                       .selectedColor = Color(1, 1, 1, 1),
                       .selectedDiffuseTexture = popup.Color1Buttons[1]->SkinTexture.DiffuseTexture,
                       .selectedColorType = ColoringType::Color1});
    EXPECT_EQ(chosen(), "01");

    // Opened again for another hero, the row shows that hero's choice.
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Weblin);
    AddLayer("Hand Layer", ColoringType::Color1, false);
    // One layer for each hero, so that the popup has two different choices to tell apart. The tap
    // below dresses only Weblin's.
    AddLayer("Hand Layer", ColoringType::Color1, false, SuperHeroType::Gauntor);
    popup.Color1Buttons[1]->InvokeAction();
    EXPECT_EQ(chosen(), "01");
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Gauntor);
    // Gauntor has picked nothing, so the row must fall back to the reset and not keep the mark
    // left from Weblin.
    popup.OpenPopUp();
    EXPECT_EQ(chosen(), "10");
    WeaponManager::Instance()._currentWeaponIndex = int(SuperHeroType::Weblin);
    popup.OpenPopUp();
    EXPECT_EQ(chosen(), "01");
}

/// A pet with two channels on one renderer and a third on another.
class PetColouring : public EngineTest {
protected:
    PetColouring() {
        // The members declared below are already built when this body runs. The pattern has to be
        // on before the caching, since the cached values are what the empty slot restores.
        body.materials[0]->texture = Pattern();
        // Color1 and Color2 are two materials of the same renderer, so a channel is a renderer
        // together with its material indexes.
        colorizer.colorables = {{PetColorChannel::Color1, body, {0}},
                                {PetColorChannel::Color2, body, {1}},
                                {PetColorChannel::Color3, wings, {0}}};
        colorizer.CacheInitialValues();
    }

    // Activating the holder is what puts the skin on. Earlier holders stay active, so each call
    // lays its channels over what is already worn.
    void Wear(List<PetColorSelections> selections) {
        SceneObject& holder = CreateObject("Skin").SetActive(false);
        holder.Add<PetColorHolder>().PetColorSelections = std::move(selections);
        holder.SetActive(true);
    }

    // The order of these members matters: the renderers are added to the pet, so it must be
    // declared before them.
    SceneObject& pet = CreateObject("Pet");
    Renderer& body = AddRenderer(pet, 2);
    Renderer& wings = AddRenderer(pet, 1, Blue);
    PetColorizer& colorizer = pet.Add<PetColorizer>();
};

TEST_F(PetColouring, ASkinRecoloursItsChannelsAndTheEmptySlotBringsBackThePetsOwn) {
    // Three channels, but only two renderers.
    EXPECT_EQ(colorizer._cacheMaterials.Count(), 2) << "a renderer of two channels is cached once";
    const TexturePtr own = body.MaterialAt(0).texture;

    // The entry for the missing channel stands in the middle on purpose: the Color3 entry after it
    // must still be applied.
    Wear({{.targetChannel = PetColorChannel::Color2, .selectedColor = Red},
          {.targetChannel = PetColorChannel::Color7, .selectedColor = Green},
          {.targetChannel = PetColorChannel::Color3, .selectedColor = Green, .selectedNormalTexture = Pattern()}});
    EXPECT_EQ(body.MaterialAt(0).color, Tan) << "Color7 is a channel this pet lacks";
    EXPECT_EQ(body.MaterialAt(1).color, Red);
    EXPECT_EQ(wings.MaterialAt(0).color, Green);
    EXPECT_EQ(wings.MaterialAt(0).GetFloat("_NormalStrength"), 5);

    Wear({{.targetChannel = PetColorChannel::Color1, .selectedColor = Red}});
    EXPECT_EQ(body.MaterialAt(0).texture, own) << "a skin without maps keeps the pet's own";

    // Replaces the texture too, so that the reset below has a changed map to bring back and not
    // only a colour.
    Wear({{.targetChannel = PetColorChannel::Color1, .selectedColor = Blue, .selectedDiffuseTexture = Pattern()}});
    SceneObject& empty = CreateObject("Empty").SetActive(false);
    // A default holder has no selections and restores every channel, including Color2 and Color3,
    // which the last two skins did not name.
    empty.Add<PetColorHolder>().isDefault = true;
    empty.SetActive(true);
    EXPECT_EQ(body.MaterialAt(0).color, Tan);
    EXPECT_EQ(body.MaterialAt(0).texture, own);
    EXPECT_EQ(body.MaterialAt(1).color, Tan);
    EXPECT_EQ(wings.MaterialAt(0).color, Blue);
    EXPECT_EQ(wings.MaterialAt(0).GetFloat("_NormalStrength"), 5) << "the strength stays as it was last set";

    // Hidden after the reset, so Tan below means that the green never arrived.
    pet.SetActive(false);
    Wear({{.targetChannel = PetColorChannel::Color1, .selectedColor = Green}});
    EXPECT_EQ(body.MaterialAt(0).color, Tan) << "a hidden pet does not listen";
}

}  // namespace
