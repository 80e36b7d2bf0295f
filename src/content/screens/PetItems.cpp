/*
 * Builds the interface of the pets' items and wires it to the components that run it: sockets for
 * worn items, the inventory, the popup of a single item, the chest cards and the reveal of a draw.
 * AddPetItems puts the parts together, and they refer to one another, so each is made before
 * whatever points to it: economy, item popup, inventory, sockets. The chests themselves are models
 * on a remote stage, and a camera that draws into a texture brings them into the reveal. The
 * economy and the pet panel keep the references by which the parts are reached later.
 */
#include "content/screens/PetItems.h"

#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/RewardedButton.h"
#include "content/templates/pets/items/PetItemTemplates.h"
#include "engine/render/camera/Camera.h"
#include "game/behaviours/CanvasGroupTweener.h"
#include "game/core/flow/MenuButtons.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/FreeChestOffer.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetChest.h"
#include "game/pets/items/PetItemBox.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemInventory.h"
#include "game/pets/items/PetItemPopUp.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace screens {
namespace {

/// Out of every other camera's sight, and away from the unlock popup's stage.
constexpr Vec3 ChestStagePosition{40, -900, 0};
constexpr Vec2 CardSize{140, 168}, ViewCardSize{176, 220};
// Serves both as a socket's first colour and as its `defaultBackgroundColor`, so that the two
// cannot drift apart.
constexpr Color EmptySlot = palette::Well;
/// What an item's fragments look like wherever they are counted.
constexpr const char* FragmentIcon = "🧩";

struct SlotLook {
    PetItemCategory category;
    const char* name;
    const char* icon;
};

constexpr Vec2 ChestCardSize{248, 118};

// The order decides the side: AddPetItems puts the first two in the left column and the others in
// the right. It is also the order of the panel's ItemHolders.
constexpr SlotLook Slots[] = {{PetItemCategory::Weapon, "WeaponSocket", "🗡"},
                              {PetItemCategory::Head, "HeadSocket", "🎩"},
                              {PetItemCategory::Skin, "SkinSocket", "👕"},
                              {PetItemCategory::Accesory, "AccesorySocket", "🎒"}};

/// Keeps the chests' camera, and its cost, to the time that a reveal shows. The chests put themselves away.
class ChestCameraSwitch : public Component {
public:
    // The object that carries the camera, not the camera component, since whole objects are
    // switched here. AddReveal hands it over already switched off.
    Ref<SceneObject> _camera;

private:
    void OnEnable() override { SetActive(_camera, true); }
    void OnDisable() override { SetActive(_camera, false); }
};

/// Says that an item has just been drawn for the first time.
Image& AddNewBadge(SceneObject& parent, const kit::Place& place) {
    // Half the height as corner radius gives round ends, and the letters scale along: a badge 30
    // high gets a radius of 15 and text of size 21.
    Image& badge = kit::Panel(parent, "New", place, {palette::Bad, place.size.y / 2, kit::Finish::Card});
    kit::Label(badge.Object(), "NEW", kit::Inset(4, 2, 4, 2), {.size = place.size.y * 0.7f});
    return badge;
}

/// A card's look, for the inventory and for the popup's view alike. Its icon, colours and texts come from the rules.
FragmentSlider& AddCard(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& card = kit::Group(parent, std::move(name), {kit::Center, {}, size});
    auto& slider = card.Add<FragmentSlider>();
    // The negative inset lets this panel reach 7 units past the card on every side. It is made
    // before the back, which covers its middle and leaves a green rim.
    slider.equippedBorder = kit::Panel(card, "Worn", kit::Inset(-7), {palette::Good, 26, kit::Finish::Card});
    slider.backgroundImage = kit::Panel(card, "Back", kit::Inset(), {palette::Muted, 22, kit::Finish::Card});
    // The picture follows the card's width: 140 gives an icon of 106 centred 65 below the top
    // edge, 176 gives one of 142 centred 83 below. Either way its upper edge lies 12 inside the
    // card.
    const float iconSize = size.x - 34;
    slider.itemIcon = kit::Picture(card, "Icon", {kit::Top, {0, -12 - iconSize / 2}, {iconSize, iconSize}});
    slider.levelTmp = kit::Label(card, "Level 1", {kit::Top, {0, -18}, {size.x - 20, 26}}, {.size = 20});
    const kit::BarParts bar = kit::ProgressBar(card, "Fragments", {kit::Bottom, {0, 24}, {size.x - 22, 30}});
    slider.slider = bar.slider;
    slider.fillImage = bar.fill;
    slider.valueTmp = bar.label;
    // The bar counts fragments, so their piece sits on its end.
    kit::Icon(bar.root, FragmentIcon, {kit::Left, {0, 0}, {34, 34}});
    slider.fullContainer = kit::Icon(card, kit::icon::Up, {kit::BottomRight, {-6, 46}, {34, 34}}).Object();
    slider.fullContainer->SetActive(false);
    slider.equippedBorder2 = kit::Icon(card, kit::icon::Check, {kit::TopLeft, {8, -8}, {36, 36}});
    // On the picture's lower corner, inside the card: over its top edge it ran into the line above the first row.
    slider.firstDrawIcon = AddNewBadge(card, {kit::BottomLeft, {38, 60}, {62, 30}});
    slider.firstDrawIcon->Object().SetActive(false);
    slider.SetEquipMark();
    return slider;
}

ItemSocket& AddSocket(SceneObject& row, const SlotLook& look, PetItemInventory& inventory,
                      const PetItemEconomy& economy) {
    constexpr Vec2 SocketSize{104, 104};
    // The extra 28 units of height are the caption's room under the square, so the whole socket
    // measures 104 by 132.
    SceneObject& root = kit::Group(row, look.name, {.size = SocketSize + Vec2(0, 28)});
    auto& socket = root.Add<ItemSocket>();
    socket.category = look.category;
    socket.inventory = inventory;
    socket.defaultBackgroundColor = EmptySlot;
    socket.itemBackground = kit::Panel(root, "Back", {kit::Top, {0, -SocketSize.y / 2}, SocketSize}, {EmptySlot, 22});
    // Faint and captioned: at half strength the coloured picture of a hat or a bag read as one that was worn.
    socket.emptyHolder = kit::Icon(socket.itemBackground->Object(), look.icon, {.at = {0, 10}, .size = {50, 50}});
    socket.emptyHolder->color = palette::White.WithAlpha(0.22f);
    // Hangs from the faint picture, so switching that object off takes the word away too.
    kit::Label(socket.emptyHolder->Object(), "EMPTY", {kit::Bottom, {0, -22}, {96, 22}},
               {.size = 16, .color = palette::Pale, .name = "Empty"});
    socket.itemImageHolder = kit::Picture(socket.itemBackground->Object(), "Item", kit::Inset(6));
    socket.itemImageHolder->Object().SetActive(false);
    socket.dot = kit::Dot(socket.itemBackground->Object());
    socket.dot->SetActive(false);
    kit::Label(root, economy.GetHeaderName(look.category, true), {kit::Bottom, {0, 12}, {SocketSize.x, 26}},
               {.size = 20});
    // The tap area is on the root rather than on the square, so the caption opens the inventory as
    // well.
    socket.button = kit::Tappable(root);
    socket.button->onClick.Wire(socket, &ItemSocket::OpenItemInventory);
    return socket;
}

// Makes one card per item of the economy, once, so `economy._items` must be filled by then; an
// item added later would get no card.
PetItemInventory& AddInventory(RunnerScene& s, PetItemEconomy& economy, PetItemPopUp& popup) {
    const kit::PopupParts parts = kit::Popup(*s.popups, "ItemInventory", {.title = "ITEMS", .size = {500, 740}});
    auto& inventory = parts.root.Add<PetItemInventory>();
    inventory.blackBox = parts.backdrop;
    inventory.itemsHeader = parts.title;
    parts.close->onClick.Wire(inventory, &PetItemInventory::Close);
    inventory.itemsCount =
        kit::Pill(parts.panel, "Count", {kit::Top, {0, -84}, {200, 40}}, {.icon = kit::icon::Star, .text = "0/8 found"})
            .label;
    SceneObject& note = kit::Group(parts.panel, "Empty", {kit::Center, {0, 20}, {400, 300}});
    kit::Picture(note, "Chest", {kit::Top, {0, -80}, {160, 160}}, templates::PetChestIcon(false));
    kit::Label(note, "Open chests to find items for your pet!", {kit::Top, {0, -220}, {380, 80}},
               {.size = 28, .wrap = true});
    inventory.emptyNote = note;
    // The pet's OWNED bonuses stay at nothing while every item is new; this says what raises them.
    kit::Label(parts.panel, "Level items up: each then adds an OWNED bonus, worn or not.",
               {kit::Bottom, {0, 44}, {440, 56}}, {.size = 20, .color = palette::Pale, .wrap = true});
    // The insets clear what stands above and below: the count pill ends 104 under the top and the
    // list starts at 112, while the note ends 72 above the bottom and the list stops at 80. Three
    // cards of 140 with two gaps of 14 take 448 of the 472 units left across.
    SceneObject& list = kit::Scroll(parts.panel, "Cards", kit::Inset(14, 80, 14, 112), {.columns = 3, .spacing = 14});
    for (const PetItemData& item : economy._items) {
        FragmentSlider& card = AddCard(list, item.itemName, CardSize);
        // The item's name doubles as the key of its fragments, so a card belongs to its item by
        // this text and not by its place in the list.
        card.fragmentType = item.itemName;
        card.category = item.category;
        card.itemPopUp = popup;
        card.infoButton = kit::Tappable(card.Object());
        card.Object().SetActive(false);
        // The economy's list holds the inventory's cards; the larger view card in the item popup
        // comes from AddCard too but is not entered here.
        economy.FragmentSliders.push_back(card);
    }
    return inventory;
}

// The popup shows its item through a FragmentSlider of its own, which shares the upgrade button
// and its label with the popup.
PetItemPopUp& AddItemPopup(RunnerScene& s) {
    const kit::PopupParts parts = kit::Popup(*s.popups, "ItemPopup", {.title = "ITEM", .size = {480, 720}});
    auto& popup = parts.root.Add<PetItemPopUp>();
    SceneObject& panel = parts.panel;
    popup._itemNameText = parts.title;
    popup._closeButton = parts.close;
    parts.close->onClick.Wire(popup, &PetItemPopUp::Close);
    popup._itemQualityText = kit::Label(panel, "Common", {kit::Top, {0, -82}, {300, 36}}, {.size = 30});

    SceneObject& holder = kit::Group(panel, "ViewPlace", {kit::Top, {0, -120 - ViewCardSize.y / 2}, ViewCardSize});
    FragmentSlider& view = AddCard(holder, "View", ViewCardSize);
    popup._fragmentSlider = view;

    // Hung from its top, it takes the height of the lines it is given.
    SceneObject& well = kit::Panel(panel, "Stats", {kit::Top, {0, -362}, {420, 54}}, {palette::Well, 18}).Object();
    UiRect& wellRect = *well.Get<UiRect>();
    wellRect.pivot = {0.5f, 1};
    // With the pivot on the top edge, the same -362 now names the top of the well instead of its
    // middle. That leaves 22 units under the view card, which ends at 340, and 176 for the lines
    // before they would reach the Upgrade button.
    wellRect.SetAnchoredPosition({0, -362});
    popup._statsBox = wellRect;
    popup._statsText =
        kit::Label(well, "", kit::Inset(18, 12, 18, 12), {.size = 24, .align = TextAlign::Left, .wrap = true});
    popup._statsText->verticalAlign = VerticalAlign::Top;

    const kit::ButtonParts upgrade =
        kit::Button(panel, "Upgrade", {kit::Bottom, {0, 136}, {300, 92}},
                    {.text = "Upgrade", .color = palette::Action, .price = "1 fragment", .currency = FragmentIcon});
    popup._upgradeButton = view._upgradeButton = upgrade.button;
    popup._upgradeText = view._upgradeText = upgrade.label;
    view._upgradeCostText = upgrade.price;
    // Levelling goes through the view card, while putting on and taking off go through the popup.
    upgrade.onClick.Wire(view, &FragmentSlider::LevelUp);
    const kit::ButtonParts equip =
        kit::Button(panel, "Equip", {kit::Bottom, {0, 44}, {300, 72}}, {.text = "EQUIP", .color = palette::Good});
    popup._equipButton = equip.button;
    equip.onClick.Wire(popup, &PetItemPopUp::Equip);
    // Takes exactly the place of the Equip button, so only one of the two may be visible at a
    // time.
    const kit::ButtonParts unequip =
        kit::Button(panel, "Unequip", {kit::Bottom, {0, 44}, {300, 72}}, {.text = "TAKE OFF", .color = palette::Sky});
    popup._unequipButton = unequip.button;
    unequip.onClick.Wire(popup, &PetItemPopUp::Unequip);
    view.itemPopUp = popup;
    return popup;
}

/// The panel over the whole screen on which a draw shows what it gave, with the chest that gave it below.
PetItemBox& AddReveal(RunnerScene& s, SceneObject& stage) {
    SceneObject& root = kit::Group(*s.popups, "ItemReveal");
    auto& cameraSwitch = root.Add<ChestCameraSwitch>();
    auto& box = root.Add<PetItemBox>();
    box.tweener = root.Add<CanvasGroupTweener>();
    box.tweener->canvasGroup = root.Add<CanvasGroup>();
    // Reaches 200 units past the root on every side and catches the pointer, so taps do not fall
    // through to the popups or the page behind.
    kit::Stretched(root, "Backdrop", kit::Inset(-200), {}, palette::Ink.WithAlpha(0.92f)).blocksPointer = true;
    box.vfxImage = kit::Rays(root, {kit::Center, {0, 150}, {620, 620}});

    // From 1.3 up and 3.6 back, a tilt of 16 degrees aims at a point roughly 0.3 above the stage's
    // origin, where the chests are added.
    auto& camera = stage.AddChild("Camera", Vec3(0, 1.3f, -3.6f)).SetLocalAngles({16, 0, 0}).Add<Camera>();
    cameraSwitch._camera = camera.Object().SetActive(false);
    camera.lens = {.fieldOfView = 30, .farClip = 10, .designAspect = 0};
    camera.clear = ClearMode::Color;
    // Fully transparent, so that around the chest the texture lets the rays and the dark backdrop
    // show through.
    camera.background = palette::Black.WithAlpha(0);
    camera.fog = camera.shadows = false;
    // Square like the picture that displays it, which keeps the chest in proportion. The texture
    // must exist before the picture's sprite is made from it.
    camera.target = Texture::Target({512, 512});
    kit::Picture(root, "Chest", {kit::Center, {0, -250}, {420, 420}}, Sprite{camera.target});

    box.qualityText = kit::Label(root, "", {kit::Center, {0, 410}, {440, 44}}, {.size = 40});
    box.itemNameText = kit::Label(root, "", {kit::Center, {0, 330}, {460, 100}}, {.size = 40});
    box.exitPoint = kit::Group(root, "Start", {kit::Center, {0, -650}, {10, 10}});
    // Starts at the very point that `exitPoint` marks, so the two positions should be changed
    // together.
    SceneObject& card = kit::Group(root, "Card", {kit::Center, {0, -650}, {200, 230}});
    box.itemParent = card;
    box.itemBg = kit::Panel(card, "Back", kit::Inset(), {palette::Muted, 26});
    box.itemIcon = kit::Picture(card, "Icon", kit::Inset(14));
    // Inside the card's corner, clear of the name above it.
    box.firstDrawIcon = AddNewBadge(card, {kit::TopRight, {-30, -24}, {78, 36}});
    kit::Label(root, "TAP TO CONTINUE", {kit::Bottom, {0, 70}, {400, 34}}, {.size = 26, .color = palette::Pale});
    root.SetActive(false);
    return box;
}

/// The chest's picture on the left; its title and buttons on the right. While the gems fall short of its price a line
/// says so in the title's place.
SceneObject& AddChestCard(SceneObject& parent, std::string name, const char* title, bool large,
                          PetItemEconomy& economy) {
    // Each call appends to the economy's lists of titles and shortage lines, so the order of calls
    // sets the index: 0 for the small chest, 1 for the large one, matching `chestPrices`.
    SceneObject& card = kit::Group(parent, std::move(name), {.size = ChestCardSize});
    kit::Panel(card, "Back", kit::Inset(), {palette::Card, 22});
    kit::Picture(card, "Chest", {kit::Left, {50, 0}, {92, 92}}, templates::PetChestIcon(large));
    economy.chestTitleTexts.push_back(kit::Label(card, title, {kit::Top, {44, -22}, {150, 30}},
                                                 {.size = 24, .color = large ? palette::Gold : palette::White}));
    Text& short_ =
        kit::Label(card, "NOT ENOUGH GEMS", {kit::Top, {0, -22}, {236, 30}}, {.size = 22, .color = palette::Bad});
    short_.Object().SetActive(false);
    economy.chestShortTexts.push_back(short_);
    return card;
}

// Needs the economy's prices, which are written on the buttons once, here; a later change of
// `chestPrices` does not alter these texts by itself.
void AddChestButtons(SceneObject& chests, PetItemEconomy& economy, PetSwitchPanel& panel) {
    SceneObject& row = chests;
    SceneObject& small = AddChestCard(row, "ChestCard", "CHEST", false, economy);
    auto& offer = small.Add<FreeChestOffer>();
    const kit::ButtonParts free =
        kit::Button(small, "FreeChest", {kit::Bottom, {8, 36}, {72, 52}}, {.text = "FREE", .color = palette::Good});
    free.onClick.Wire(offer, &FreeChestOffer::OpenFree);
    offer.freeButton = panel.Chest1FreeButton = free.root;
    // Shares its place and size with the free button, so the two are alternatives, and the offer
    // holds references to both.
    PetChestRewarded& rewarded =
        AddRewardedButton<PetChestRewarded>(small, "RewardedChest", {kit::Bottom, {8, 36}, {72, 52}},
                                            {.text = "OPEN", .placement = "Pet Chest", .textSize = 20});
    offer.rewardedButton = rewarded.Object();
    panel.Chest1RewardedButton = rewarded.Object().Get<Button>();
    // Measured from the card's middle, the left button spans -28 to 44 and this one 48 to 120,
    // inside a half width of 124. Little room is left for widening either.
    const kit::ButtonParts paid = kit::Button(
        small, "Chest1", {kit::Bottom, {84, 36}, {72, 52}},
        {.color = palette::Sky, .price = fmt::format("{}", economy.chestPrices[0]), .currency = kit::icon::Gem});
    paid.onClick.Wire(economy, &PetItemEconomy::UseChest, 0);
    panel.Chest1Button = paid.button;
    panel.Chest1Text = paid.price;

    SceneObject& large = AddChestCard(row, "LargeChestCard", "BIG CHEST", true, economy);
    const kit::ButtonParts big = kit::Button(
        large, "Chest2", {kit::Bottom, {44, 36}, {140, 52}},
        {.color = palette::Gem, .price = fmt::format("{}", economy.chestPrices[1]), .currency = kit::icon::Gem});
    big.onClick.Wire(economy, &PetItemEconomy::UseChestTwo);
    panel.Chest2Button = big.button;
    // Small before large, in step with the prices and the title lists.
    economy.chestButtons = {paid.root, big.root};
}

}  // namespace

// AddMenu has to run first, since it sets the PetSwitchPanel and the MenuButtons that are used
// here.
void AddPetItems(RunnerScene& s, const PetItemPlaces& places) {
    PetItemEconomy& economy = s.AddManager<PetItemEconomy>("PetItemEconomy");
    // Comes before anything reads the economy: the inventory loops over its items and the chest
    // buttons print its prices.
    templates::FillPetItemEconomy(economy);
    economy.gemButton = {};  // The shop has no gem section yet; a lack of gems opens the shop itself.

    PetItemPopUp& popup = AddItemPopup(s);
    PetItemInventory& inventory = AddInventory(s, economy, popup);
    // The item popup opens over the inventory.
    popup.Object().SetAsLastSibling();
    PetSwitchPanel& panel = *s.game.PetSwitchPanel;
    for (int slot = 0; slot < int(std::size(Slots)); ++slot) {
        SceneObject& column = slot < 2 ? places.leftSockets : places.rightSockets;
        panel.ItemHolders.push_back(AddSocket(column, Slots[slot], inventory, economy));
    }
    panel._chestLayout = places.chests;
    AddChestButtons(places.chests, economy, panel);

    // The stage belongs to the scene and not to the canvas, because the chests are models that a
    // camera has to see.
    SceneObject& stage = s.scene.Add("ChestStage").SetLocalPosition(ChestStagePosition);
    PetItemBox& box = AddReveal(s, stage);
    box.petsSection = places.petsSection;
    economy._petItemBox = box;
    // Small first, so that `_petChests` has the same indices as the prices and the chest buttons.
    for (const bool large : {false, true}) {
        PetChest& chest = templates::AddPetChest(stage, large);
        chest.petItemBox = box;
        chest.tabBar = s.game.MenuButtons;
        economy._petChests.push_back(chest);
    }
}

}  // namespace screens
