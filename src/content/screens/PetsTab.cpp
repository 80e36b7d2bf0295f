#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/menu/MenuStage.h"
#include "content/screens/Layout.h"
#include "content/screens/PetItems.h"
#include "content/screens/Screens.h"
#include "content/templates/Pets.h"
#include "engine/storage/Stores.h"
#include "engine/ui/CanvasGroup.h"
#include "game/behaviours/BounceAnimation.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/WeaponStats.h"
#include "game/merge/display/HandRotationInMerge.h"
#include "game/pets/Pet.h"
#include "game/pets/PetLockedArea.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/UpgradeSocket.h"
#include "game/runner/player/Player.h"
#include "game/services/analytics/AbTestManager.h"

using namespace engine;

namespace screens {
namespace {

/// What a designer tunes of the pets: `assets/tables/pets.json`.
struct PetTable {
    struct Bonus {
        float damage = 0, fireRate = 0, range = 0, income = 0;

        void Fields(Archive& archive) {
            archive("damage", damage)("fireRate", fireRate)("range", range)("income", income);
        }
    };

    List<int> unlockLevels, evolutionPrices;
    List<float> damage, fireRate, range;
    float runScale = 0;
    List<List<Bonus>> bonuses;  ///< By pet, then by evolution.

    void Fields(Archive& archive) {
        archive("unlockLevels", unlockLevels)("evolutionPrices", evolutionPrices);
        archive("damage", damage)("fireRate", fireRate)("range", range)("runScale", runScale)("bonuses", bonuses);
        const auto perEvolution = [](const auto& list) { return list.Count() == templates::PetEvolutions; };
        archive.Require(unlockLevels.Count() == templates::PetCount, "unlockLevels",
                        "must hold one level for each pet");
        archive.Require(std::ranges::is_sorted(unlockLevels), "unlockLevels", "must rise from pet to pet");
        archive.Require(perEvolution(evolutionPrices) && evolutionPrices[0] == 0, "evolutionPrices",
                        "must hold a price for each evolution, the first of which every pet has for nothing");
        for (const char* key : {"damage", "fireRate", "range"}) {
            const List<float>& curve = key == std::string_view("damage")  ? damage
                                       : key == std::string_view("range") ? range
                                                                          : fireRate;
            archive.Require(perEvolution(curve), key, "must hold a value for each evolution");
        }
        archive.Require(runScale > 0, "runScale", "must be above 0");
        archive.Require(bonuses.Count() == templates::PetCount && std::ranges::all_of(bonuses, perEvolution), "bonuses",
                        "must hold a row for each pet, with a bonus for each evolution");
    }
};

constexpr const char* StatIcons[] = {"💥", "⏩", "🎯", kit::icon::Coin};
constexpr const char* StatNames[] = {"DAMAGE", "FIRE RATE", "RANGE", "COINS"};
/// Short enough to stand large on a card a quarter of the screen wide.
constexpr const char* StatWords[] = {"DAMAGE", "RATE", "RANGE", "COINS"};

// In the tab's units, from the middle of the screen.
/// Of a pet on show at its first evolution, which is about a unit tall at scale 1. The last evolution stands two fifths
/// taller, and a hat on it still clears the stat cards.
constexpr float PetHeight = 132;
constexpr Vec2 RestCentre{0, 26}, FocusCentre{0, 151};
constexpr float PetDepth = 4;      ///< On the stage, before the sky.
constexpr float PickerRise = 300;  ///< From under the tab bar to where the picker stands when open.
constexpr Vec2 PickerSocketSize{112, 124}, EvolutionStepSize{112, 128};

/// Keeps the hero's stat bars off the stage while the pets stand on it.
class HidesWhileShown : public Component {
public:
    Ref<SceneObject> other;

private:
    void OnEnable() override { SetActive(other, false); }
    void OnDisable() override { SetActive(other, true); }
};

Vec3 OnStage(Vec2 centre) {
    return {centre.x * scenes::StageUnit, (centre.y - PetHeight / 2) * scenes::StageUnit, PetDepth};
}

void ApplyTable(PetManager& pets, PetSwitchPanel& panel, const PetTable& table) {
    panel.PetUnlockLevels = table.unlockLevels;
    panel.PetUpgradePrices = table.evolutionPrices;
    pets.PetDamageList = table.damage;
    pets.PetFireRateList = table.fireRate;
    pets.PetRangeList = table.range;
    for (const List<PetTable::Bonus>& row : table.bonuses) {
        PetBaseStatsByEvolve& byEvolution = pets.PetBaseStats.emplace_back();
        for (const PetTable::Bonus& bonus : row)
            byEvolution.StatsByEvolve.push_back({bonus.damage, bonus.fireRate, bonus.range, bonus.income});
    }
}

/// The pets' menu models, on the stage where the hero stands on the home tab, and their hidden run templates.
void AddModels(RunnerScene& s, PetManager& pets, PetSwitchPanel& panel, float runScale) {
    SceneObject& stand = *(s.loadout->_petsObject = s.mergeArea->AddChild("PetStand").SetActive(false));
    stand.Add<HidesWhileShown>().other = s.merge._weaponStats->Object();
    // Pets face +z, and the camera looks along it.
    constexpr Vec3 Facing{0, 205, 0};
    panel._petsDefaultPoint = stand.AddChild("Rest", OnStage(RestCentre)).SetLocalAngles(Facing);
    panel._petsFocusPoint = stand.AddChild("Focus", OnStage(FocusCentre)).SetLocalAngles(Facing);
    SceneObject& parent = *(panel._petsParent = stand.AddChild("Pets", OnStage(RestCentre)).SetLocalAngles(Facing));
    kit::Glow(
        stand,
        {.position = {0, RestCentre.y * scenes::StageUnit, 12}, .color = palette::White.WithAlpha(0.45f), .size = 6});

    const float scale = PetHeight * scenes::StageUnit;
    Template("Pet Templates", [&](SceneObject& holder) {
        for (int index = 0; index < templates::PetCount; ++index) {
            Pet& runner = templates::AddPet(holder, index, true);
            runner.DefaultScale = runScale;
            runner.Object().GetOrAdd<PoolableObject>();
            pets._inGamePetList.push_back(runner);
        }
    });
    for (int index = 0; index < templates::PetCount; ++index) {
        Pet& model = templates::AddPet(parent, index, false);
        model.Object().SetLocalScale(scale);
        // A pet turns under a drag like the hero on the home tab, and only the one on show.
        auto& turning = model.Object().GetOrAdd<HandRotationInMerge>();
        turning.selector = s.merge._selector;
        turning.isPetRotator = turning.isScenePet = true;
        pets._petList.push_back(model);

        PetSprites& icons = pets.PetSprites.emplace_back();
        for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution)
            icons.petUpgradeIcons.push_back(templates::PetIcon(index, evolution));
    }

    SceneObject& burst = parent.AddChild("Evolve", {0, 0.5f * scale, -1});
    ParticleSystem& stars = kit::Stars(burst, {.color = palette::Gold, .count = 24, .scale = 2.5f});
    for (ParticleSystem* part : {&stars, &kit::Flash(stars.Object(), {.color = palette::White, .scale = 4}),
                                 &kit::Ring(stars.Object(), {.color = palette::Gem, .scale = 4})})
        part->settings.playOnEnable = false;
    pets.EvolveParticle = stars;
}

/// The bonuses of the pet on show, stat by stat: its own, what it wears, and what every opened item gives.
void AddStats(SceneObject& section, PetManager& pets, PetSwitchPanel& panel) {
    SceneObject& row = kit::Row(section, "Stats", {kit::Top, {0, -150}, {520, 118}}, 8);
    panel._statsPanel = row.Add<CanvasGroup>();
    for (size_t stat = 0; stat < std::size(StatNames); ++stat) {
        SceneObject& card = kit::Panel(row, StatNames[stat], {.size = {124, 118}}, {palette::Panel, 20}).Object();
        // The icon names the stat; the figures, large, carry the card.
        kit::Icon(card, StatIcons[stat], {kit::TopLeft, {22, -20}, {30, 30}});
        kit::Label(card, StatWords[stat], {kit::Top, {16, -20}, {80, 24}}, {.size = 20});
        const auto line = [&](const char* what, float y, Color color) -> Ref<Text> {
            // A gap between the two, which a wide figure such as "+4.5%" shrinks to keep rather than running on.
            kit::Label(card, what, {kit::TopLeft, {28, y}, {46, 20}}, {.size = 16, .color = palette::Pale});
            return kit::Label(card, "", {kit::TopRight, {-33, y}, {60, 28}},
                              {.size = 26, .color = color, .align = TextAlign::Right});
        };
        pets.baseStatTexts[stat] = line("PET", -50, palette::Gold);
        pets.statTexts[stat] = line("WORN", -76, palette::White);
        pets.passiveStatTexts[stat] = line("OWNED", -102, palette::Good);
    }
}

/// The two ways into the picker and the evolutions, under the pet's name.
void AddButtons(SceneObject& section, PetSwitchPanel& panel) {
    panel._nameText = kit::Title(section, "", {kit::Center, {0, -86}, {360, 50}}, 40);
    panel._evolutionText =
        kit::Label(section, "", {kit::Center, {0, -120}, {300, 26}}, {.size = 21, .color = palette::Gold});

    const auto pick =
        kit::Button(section, "PickPet", {kit::Bottom, {-118, 72}, {212, 80}}, {.text = "PETS", .color = palette::Sky});
    panel._switchButton = pick.button;
    panel._switchImage = kit::Picture(pick.root, "Pet", {kit::Left, {36, 4}, {64, 64}});
    pick.label->Object().SetLocalPosition({30, 4, 0});
    pick.onClick.Wire(panel, &PetSwitchPanel::OpenPanel);

    const auto evolve = kit::Button(section, "Evolve", {kit::Bottom, {118, 72}, {212, 80}},
                                    {.text = "EVOLVE", .color = palette::Gem, .icon = kit::icon::Up});
    panel._evolveButton = evolve.button;
    evolve.onClick.Wire(panel, &PetSwitchPanel::OpenEvolves);
}

PetSocket& AddPetSocket(SceneObject& grid, int index) {
    SceneObject& card = kit::Group(grid, fmt::format("PetSocket{}", index + 1), {.size = PickerSocketSize});
    auto& socket = card.Add<PetSocket>();
    socket.PetIndex = index + 1;
    socket.PetName = std::string(templates::PetName(index));
    socket._activeBg = kit::PanelSprite(palette::Sky.Darker(0.08f), 20);
    socket._lockedBg = kit::PanelSprite(palette::Panel.Darker(0.2f), 20);
    socket._bg = kit::Stretched(kit::Group(card, "Idle"), "Plate", kit::Inset());
    socket._selected = kit::Stretched(card, "Chosen", kit::Inset(), kit::PanelSprite(palette::Action, 20)).Object();
    socket.HandSprite = templates::PetIcon(index, 0);
    socket._handPng = kit::Picture(card, "Pet", {.at = {0, 12}, .size = {84, 84}}, socket.HandSprite);
    socket._lockedColor = palette::Ink.Darker(0.6f).WithAlpha(0.75f);
    socket._lockPng = kit::Icon(card, kit::icon::Lock, {.at = {0, 30}, .size = {40, 40}});
    socket._unlockText =
        kit::Label(card, "", {.at = {0, -10}, .size = {100, 40}}, {.size = 16, .color = palette::Gold, .wrap = true});
    kit::Label(card, socket.PetName, {kit::Bottom, {0, 17}, {100, 24}}, {.size = 19});
    kit::Tappable(card).onClick.Wire(socket, &PetSocket::Switch);
    return socket;
}

/// The picker, which waits below the tab bar until it is called up.
void AddPicker(SceneObject& tab, PetSwitchPanel& panel) {
    // It slides by its height above the foot of the tab, where it waits as far below.
    SceneObject& dock = kit::Group(tab, "PickerDock", {kit::Bottom, {}, {1, 1}});
    SceneObject& picker =
        kit::Panel(dock, "PetPicker", {kit::Center, {0, -PickerRise}, {520, 320}}, {palette::Card, 28}).Object();
    panel.SwitchPanelRect = picker.Get<UiRect>();
    panel.panelOpenY = PickerRise;
    kit::Label(picker, "CHOOSE A PET", {kit::Top, {0, -32}, {300, 30}}, {.size = 26});
    SceneObject& grid = kit::Grid(picker, "Pets", {kit::Center, {0, -26}}, 4, 8);
    for (int index = 0; index < templates::PetCount; ++index) {
        PetSocket& socket = AddPetSocket(grid, index);
        panel.PetSockets.push_back(socket);
    }
    kit::Button(picker, "PickerClose", {kit::TopRight, {-34, -34}, {56, 56}},
                {.color = palette::Bad, .icon = kit::icon::Close})
        .onClick.Wire(panel, &PetSwitchPanel::ClosePanel);
}

UpgradeSocket& AddStep(SceneObject& row, int evolution) {
    SceneObject& step =
        kit::Group(row, fmt::format("EvolutionStep{}", evolution + 1), {.size = {EvolutionStepSize.x, 204}});
    SceneObject& card = kit::Group(step, fmt::format("Evolution{}", evolution + 1),
                                   {kit::Top, {0, -EvolutionStepSize.y / 2}, EvolutionStepSize});
    auto& socket = step.Add<UpgradeSocket>();
    socket.UpgradeIndex = evolution;
    socket._activeBg = kit::PanelSprite(palette::Sky.Darker(0.08f), 20);
    socket._lockedBg = kit::PanelSprite(palette::Panel.Darker(0.2f), 20);
    socket._bg = kit::Stretched(kit::Group(card, "Idle"), "Plate", kit::Inset());
    socket._selected = kit::Stretched(card, "Shown", kit::Inset(), kit::PanelSprite(palette::Action, 20)).Object();
    socket._handPng = kit::Picture(card, "Pet", {.at = {0, 8}, .size = {88, 88}});
    socket._lockedColor = palette::Ink.Darker(0.6f).WithAlpha(0.75f);
    socket._lockPng = kit::Icon(card, kit::icon::Lock, {kit::TopRight, {-18, -18}, {30, 30}});
    kit::Label(card, fmt::format("{}", evolution + 1), {kit::Bottom, {0, 16}, {60, 26}}, {.size = 22});
    socket.UpgradeButton = kit::Tappable(card);
    socket.UpgradeButton->onClick.Wire(socket, &UpgradeSocket::OnSwitch);
    if (evolution == 0) return socket;

    const auto evolve =
        kit::Button(step, fmt::format("EvolveTo{}", evolution + 1), {kit::Bottom, {0, 34}, {EvolutionStepSize.x, 64}},
                    {.color = palette::Gem, .price = "0", .currency = kit::icon::Gem});
    socket._evolveButton = evolve.button;
    socket._upgradePriceText = evolve.price;
    socket._shortColor = palette::Bad;
    evolve.onClick.Wire(socket, &UpgradeSocket::OnSwitch);
    return socket;
}

/// The evolutions of the pet on show, bought one after another; any that is bought can be shown.
void AddStrip(SceneObject& section, PetSwitchPanel& panel) {
    SceneObject& strip =
        kit::Panel(section, "Evolutions", {kit::Bottom, {0, 188}, {524, 314}}, {palette::Card, 28}).Object();
    Text& title = kit::Label(strip, "EVOLVE WITH GEMS", {kit::Top, {0, -30}, {320, 30}}, {.size = 26});
    // In the title's place while a price is out of reach, before the shop opens.
    Text& short_ =
        kit::Label(strip, "NOT ENOUGH GEMS", {kit::Top, {0, -30}, {320, 30}}, {.size = 26, .color = palette::Bad});
    short_.Object().SetActive(false);
    SceneObject& row = kit::Row(strip, "Steps", {kit::Bottom, {0, 146}, {500, 204}}, 10);
    // What a price buys: the pet's own bonuses, which the PET row of the stats shows.
    panel._evolveGainText = kit::Label(strip, "", {kit::Bottom, {0, 30}, {480, 28}},
                                       {.size = 20, .color = palette::Gold, .name = "EvolveGain"});
    for (int evolution = 0; evolution < templates::PetEvolutions; ++evolution) {
        UpgradeSocket& socket = AddStep(row, evolution);
        socket._titleText = title;
        socket._shortText = short_;
        panel.UpgradeSockets.push_back(socket);
    }
    const auto close = kit::Button(strip, "EvolveClose", {kit::TopRight, {-34, -34}, {56, 56}},
                                   {.color = palette::Bad, .icon = kit::icon::Close});
    panel._evolveClose = close.button;
    close.onClick.Wire(panel, &PetSwitchPanel::CloseEvolves);
    panel._evolveButtons = {strip};
    // The strip says which evolution is on show; the name's line under the pet would only crowd the gems that a buy
    // sends up past it, on a screen tall enough to show it above the strip.
    for (const Ref<Text>& line : {panel._nameText, panel._evolutionText})
        strip.Add<HidesWhileShown>().other = line->Object();
    strip.SetActive(false);
}

void AddLock(RunnerScene& s, SceneObject& tab, int firstPetLevel) {
    auto& area = tab.Add<PetLockedArea>();
    Image& veil =
        kit::Panel(tab, "Locked", kit::Inset(0, 0, 0, 96), {palette::Ink.WithAlpha(0.8f), 0, kit::Finish::Flat});
    area._image = veil;
    kit::Icon(veil.Object(), kit::icon::Lock, {kit::Center, {0, 60}, {110, 110}});
    // The words stand on a card of their own: through the veil alone the labels under them would read as one muddle.
    SceneObject& card = kit::Panel(veil.Object(), "Why", {kit::Center, {0, -72}, {480, 150}}).Object();
    s.abTest->_petUnlockLevelText =
        kit::Label(card, "", {kit::Top, {0, -36}, {440, 44}}, {.size = 34, .color = palette::Gold});
    kit::Label(card, "A pet fights beside your hands and makes them stronger.", {kit::Bottom, {0, 42}, {420, 64}},
               {.size = 22, .wrap = true});
    s.abTest->_petLockedArea = area;
    // The test group's level comes with the remote configuration.
    s.abTest->SetFirstPetLevel(firstPetLevel);
}

}  // namespace

void AddPetsTab(RunnerScene& s) {
    const auto table = LoadTable<PetTable>("pets");
    PetSwitchPanel& panel = *s.game.PetSwitchPanel;
    PetManager& pets = *s.game.Player->PetManager;
    ApplyTable(pets, panel, table);
    AddModels(s, pets, panel, table.runScale);

    SceneObject& tab = *s.petsTab;
    // What the item's reveal hides while it shows.
    SceneObject& section = kit::Group(tab, "PetsSection");
    panel.petsPanel = section;
    AddStats(section, pets, panel);
    AddButtons(section, panel);
    AddStrip(section, panel);
    AddPetItems(s, {.leftSockets = kit::Column(section, "LeftSockets", {kit::Left, {76, 40}, {110, 270}}, 10),
                    .rightSockets = kit::Column(section, "RightSockets", {kit::Right, {-76, 40}, {110, 270}}, 10),
                    .chests = kit::Row(tab, "Chests", {kit::Bottom, {0, 184}, {510, 118}}, 12),
                    .petsSection = section});
    AddPicker(tab, panel);
    AddLock(s, tab, table.unlockLevels[0]);
}

}  // namespace screens
