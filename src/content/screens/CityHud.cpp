/*
 * Builds the city's screen controls: the build menu, the home button, the panels for a building's
 * stats and for the list of levels, and the messages. `AddCityHud` puts an `IdleCanvas` and a
 * `BuildingStatsPanel` on the HUD's root, and the helpers fill those two with references to what
 * they create and wire the buttons to their methods. The popups are built once and hidden, to be
 * shown later. Several lists depend on order or on an index shared with `BuildingStatsPanel`,
 * which is where a change needs the most care.
 */
#include "content/screens/CityHud.h"

#include "content/kit/Interface.h"
#include "content/scenes/city/CityTable.h"
#include "content/screens/Layout.h"
#include "content/screens/RewardedButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/behaviours/AutoScaler.h"
#include "game/city/BuildingButton.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/IdleCanvas.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/TimeSkipButtons.h"
#include "game/core/pooling/PoolableObject.h"

using namespace engine;

namespace screens {
namespace {

constexpr Vec2 KindButtonSize{98, 156};
// Open, the panel spans 118 to 318 above the foot of the screen, 12 clear of the build button,
// which ends at 106. Closed, its top lies at -100, fully out of sight. A new height must keep both
// true.
constexpr float MenuHeight = 200;
/// The build menu's middle when it is open, just above the build button, and when it is closed, below the screen.
constexpr float MenuOpenY = 218, MenuClosedY = -MenuHeight;

// A tap beside the panel does not close it, so the callers wire `close` themselves, each with what
// closing means for that panel.
kit::PopupParts AddPanel(SceneObject& hud, std::string name, std::string title, Vec2 size) {
    return kit::Popup(hud, std::move(name), {.title = std::move(title), .size = size, .closesOnBackdrop = false});
}

// The card's `BuildingButton` sits on the button's own root and is given the parts it has to
// change later: the count, the price, the picture and the tutorial's finger. The texts set here
// are just starting values.
BuildingButton& AddKindButton(SceneObject& row, const ObjectData& record) {
    const kit::ButtonParts parts =
        kit::Button(row, "Build" + record.Name, {.size = KindButtonSize}, {.color = palette::White});
    BuildingButton& button = parts.root.Add<BuildingButton>();
    button.BuildingType = record.BuildingType;
    button.BuildingBtn = parts.button;
    button.BuildingBtnImage = parts.image;
    button.BuildingImage = kit::Picture(parts.root, "Picture", {kit::Top, {-14, -32}, {52, 52}});
    button.BuildingAmountText = kit::Label(parts.root, "x0", {kit::TopRight, {-22, -34}, {40, 24}},
                                           {.size = 20, .color = palette::Panel, .outlined = false});
    button.BuildingNameText = kit::Label(parts.root, record.Name, {kit::Center, {0, -6}, {90, 38}},
                                         {.size = 18, .color = palette::Ink, .wrap = true, .outlined = false});
    // The city's hall stands from the start and is never bought: its card says so, with no coin.
    const bool hall = record.BuildingType == BuildingType::Headquarter;
    // The pill moves 6 to the right to make room for the coin, and stays in the middle for the
    // hall, which has none.
    const kit::PillParts price = kit::Pill(parts.root, "Price", {kit::Bottom, {hall ? 0 : 6, 22}, {82, 30}},
                                           {.icon = hall ? nullptr : kit::icon::Coin});
    button.BuildingCostAmountText = price.label;
    parts.onClick.Wire(button, &BuildingButton::BuildingButtonFunc);
    SceneObject& finger = AddFinger(parts.root);
    // Over the picture, pointing at the card's top: the name, the count and the price stay in sight.
    finger.Get<UiRect>()->SetAnchoredPosition({-36, 88});
    finger.Add<AutoScaler>()._maxScale = 1.15f;  // A pointer that beats draws the eye.
    // The finger is handed over hidden, so it shows only once something turns it on.
    button.BuildingTutorialObj = finger;
    SetActive(finger, false);
    return button;
}

void AddBuildMenu(SceneObject& hud, IdleCanvas& canvas, const ObjectsDatabaseSO& database) {
    SceneObject& menu = kit::Panel(hud, "BuildingsPanel", {kit::Bottom, {0, MenuClosedY}, {528, MenuHeight}}).Object();
    canvas.BuildingsPanel = menu;
    // The canvas gets both heights to move the panel between; the panel itself was made at the
    // closed one, so the menu starts shut.
    canvas.startY = MenuClosedY;
    canvas.endY = MenuOpenY;
    kit::Label(menu, "BUILD", {kit::Top, {0, -18}, {200, 28}}, {.size = 22, .color = palette::Gold});
    // Each card's count is how many more of its kind may be placed, not how many stand: a city's one Main Hall
    // reads x0.
    kit::Label(menu, "x = left to place", {kit::TopRight, {-92, -18}, {160, 24}}, {.size = 15, .color = palette::Pale});
    // There is room for five kinds: five cards of 98 and four gaps of 6 take 514 of the 516. A
    // sixth would need 618.
    SceneObject& row = kit::Row(menu, "Kinds", {kit::Bottom, {0, 86}, {516, KindButtonSize.y}}, 6);
    // Cards stand in the order of the database's records, and `BuildingButtons` keeps that order.
    for (const ObjectData& record : database.objectsData) canvas.BuildingButtons.push_back(AddKindButton(row, record));

    const kit::ButtonParts toggle =
        kit::Button(hud, "BuildMenu", {kit::Bottom, {0, 62}, {210, 88}}, {.text = "BUILD", .icon = "🔨"});
    toggle.onClick.Wire(canvas, &IdleCanvas::ShowBuildingPanel);
    canvas.BuildingButton = toggle.button;
    // The badge's number is the canvas's to set, apart from the counts on the cards themselves.
    SceneObject& badge = kit::Dot(toggle.root, {kit::TopRight, {-4, -4}, {40, 40}});
    canvas.BuildingCountNotificationText = kit::Label(badge, "0", kit::Inset(4), {.size = 22});
    SceneObject& hand = AddFinger(toggle.root);
    hand.Add<AutoScaler>()._maxScale = 1.15f;
    canvas.BuildingButtonTutHand = hand;
    SetActive(hand, false);
}

/// The balances are the menu's own, which stay along the top.
void AddHomeButton(SceneObject& hud, IdleCanvas& canvas) {
    const kit::ButtonParts home =
        kit::Button(hud, "Home", {kit::BottomLeft, {62, 62}, {88, 80}}, {.color = palette::Sky, .icon = "🏠"});
    home.onClick.Wire(canvas, &IdleCanvas::GoBackToHome);
    canvas.HomeButton = home.button;
}

/// A stat of the city battle that science raises: its base value, and its offer, running and done looks.
struct ScienceRow {
    const char* name;
    const char* icon;
    // A pointer to the method that raises this stat, so that one function can build the rows and
    // still wire each button to its own upgrade.
    void (BuildingStatsPanel::*upgrade)();
};

// `which` is the stat's index in `ScienceGainTexts` and in `ScienceStats`, so the row passed in
// has to be the one for that same stat.
void AddScienceRow(SceneObject& list, BuildingStatsPanel& panel, const ScienceRow& stat, int which) {
    SceneObject& row =
        kit::Panel(list, stat.name, {.size = {400, 84}}, {palette::Well, 16, kit::Finish::Sunken}).Object();
    kit::Icon(row, stat.icon, {kit::Left, {34, 0}, {44, 44}});
    kit::Label(row, stat.name, {kit::Left, {120, 22}, {110, 26}}, {.size = 21, .align = TextAlign::Left});
    Text& base = kit::Label(row, "0", {kit::Left, {120, -2}, {110, 22}},
                            {.size = 18, .color = palette::Pale, .align = TextAlign::Left});
    Text& gain = kit::Label(row, "", {kit::Left, {130, -25}, {130, 20}},
                            {.size = 15, .color = palette::Good, .align = TextAlign::Left});
    panel.ScienceGainTexts[which] = gain;
    // The time stands under the skip, both between the stat's name and its button, so that neither hides the other.
    // Its clock tells what the number is, and the skip covers it while the research runs.
    kit::Icon(row, "⏳", {kit::Right, {-178, 12}, {30, 30}});
    Text& timer = kit::Label(row, "", {kit::Right, {-178, -26}, {100, 24}}, {.size = 18, .color = palette::Pale});

    const kit::ButtonParts go =
        kit::Button(row, "Upgrade", {kit::Right, {-60, 6}, {108, 60}}, {.color = palette::Good});
    go.onClick.Wire(panel, stat.upgrade);
    // Offer, running and done are three looks of one button, stacked in the same place. All are
    // made visible here, and the panel gets a reference to each, so that it can switch between
    // them.
    SceneObject& offer = kit::Group(go.root, "Offer");
    Text& cost = kit::Pill(offer, "Cost", {kit::Center, {6, 0}, {94, 32}}, {.icon = kit::icon::Coin}).label;
    SceneObject& running = kit::Group(go.root, "Running");
    kit::Label(running, "⏳", {kit::Center, {}, {40, 40}});
    SceneObject& done = kit::Group(go.root, "Done");
    kit::Label(done, "COLLECT", {kit::Center, {}, {96, 30}}, {.size = 18});
    ScienceTimeSkipButton& skip = AddRewardedButton<ScienceTimeSkipButton>(
        row, "ScienceSkip", {kit::Right, {-178, 12}, {92, 44}},
        {.text = "SKIP", .placement = "city_science_skip", .color = palette::Sky, .textSize = 18});
    // The skip button needs the panel to act on, as it is a component of its own in the row.
    skip.panel = panel;

    // The entry holds pointers to members, which name the panel's fields for this stat. Writing
    // through them lets the same lines fill the damage fields for index 0 and another stat's for
    // index 1. Every field named here has to be set, or the panel would be left with an empty
    // reference.
    const BuildingStatsPanel::ScienceFields& fields = BuildingStatsPanel::ScienceStats[which];
    panel.*fields.base = base, panel.*fields.cost = cost, panel.*fields.timer = timer;
    panel.*fields.offer = offer, panel.*fields.running = running, panel.*fields.done = done;
    panel.*fields.button = go.button, panel.*fields.timeSkip = skip.Object();
}

// Serves both mines, and takes any kind but `GoldMine` for the diamond mine, so it must be called
// with those two alone.
void AddMineSection(SceneObject& middle, BuildingStatsPanel& panel, BuildingType kind) {
    const bool gold = kind == BuildingType::GoldMine;
    SceneObject& part = kit::Group(middle, gold ? "GoldMine" : "DiamondMine");
    // Pairs the section with its kind of building, so that the panel can find the one that belongs
    // to the building on show.
    panel.MidPanelList.push_back({kind, part});
    kit::Label(part, gold ? "Coins made" : "Gems made", {kit::Top, {0, -24}, {300, 32}}, {.size = 24});
    Text& amount =
        kit::Pill(part, "Amount", {kit::Top, {-70, -84}, {170, 48}}, {.icon = gold ? kit::icon::Coin : kit::icon::Gem})
            .label;
    (gold ? panel.GoldMineCollectedCoinText : panel.DiamonMineCollectedDiamondText) = amount;
    // The same `CollectGold` is wired for coins and for gems; the button does not pass on which
    // mine it belongs to.
    kit::Button(part, "Collect", {kit::Top, {100, -84}, {150, 60}}, {.text = "COLLECT", .color = palette::Good})
        .onClick.Wire(panel, &BuildingStatsPanel::CollectGold);
    (gold ? panel.GoldMineRateText : panel.DiamondMineRateText) = kit::Label(
        part, "", {kit::Top, {0, -150}, {360, 30}}, {.size = 22, .color = gold ? palette::Gold : palette::Gem});
}

// The `panel` component lives on the HUD's root and not on this popup, so hiding the popup does
// not switch off the component. It holds the popup as `BuildingStatsObject`.
void AddStatsPanel(SceneObject& hud, IdleCanvas& canvas, BuildingStatsPanel& panel) {
    const kit::PopupParts popup = AddPanel(hud, "BuildingStats", "BUILDING", {470, 590});
    canvas.BuildingStatsPanel = popup.root;
    panel.BuildingStatsObject = popup.root;
    panel.BuildingNameText = popup.title;
    popup.close->onClick.Wire(panel, &BuildingStatsPanel::ClosePanel);
    SceneObject& body = popup.panel;

    panel.BuildingImage = kit::Picture(body, "Picture", {kit::Top, {-130, -120}, {96, 96}});
    panel.CurrentLevelText = kit::Label(body, "Lvl.1", {kit::Top, {20, -100}, {130, 40}}, {.size = 32});
    kit::Icon(body, kit::icon::Play, {kit::Top, {96, -100}, {30, 30}});
    panel.NextLevelText =
        kit::Label(body, "2", {kit::Top, {160, -100}, {60, 40}}, {.size = 32, .color = palette::Good});
    panel.NextLevelGainText =
        kit::Label(body, "", {kit::Top, {50, -150}, {320, 48}}, {.size = 18, .color = palette::Good, .wrap = true});

    // The sections for the five kinds of building below all lie in this one box, on top of each
    // other, and are meant to be seen one at a time through `MidPanelList`. A new kind needs a
    // section here and an entry in that list.
    SceneObject& middle = kit::Group(body, "Middle", {kit::Top, {0, -312}, {420, 270}});
    AddMineSection(middle, panel, BuildingType::GoldMine);
    AddMineSection(middle, panel, BuildingType::DiamondMine);

    SceneObject& huts = kit::Group(middle, "BuildersHut");
    panel.MidPanelList.push_back({BuildingType::BuildersHut, huts});
    kit::Label(huts, "Upgrades at the same time", {kit::Top, {0, -24}, {400, 32}}, {.size = 24});
    panel.BuildersHutSimUpgradeText =
        kit::Label(huts, "1", {kit::Top, {0, -80}, {100, 56}}, {.size = 48, .color = palette::Gold});

    SceneObject& headquarters = kit::Group(middle, "Headquarter");
    panel.MidPanelList.push_back({BuildingType::Headquarter, headquarters});
    kit::Label(headquarters, "Each level lets you build more.", {kit::Top, {0, -40}, {400, 64}},
               {.size = 24, .wrap = true});

    SceneObject& science = kit::Group(middle, "Science");
    panel.MidPanelList.push_back({BuildingType::Science, science});
    // Three rows of 84 and two gaps of 8 take 268 of the box's 270, so a fourth stat would need a
    // taller box or lower rows.
    SceneObject& rows = kit::Column(science, "Stats", kit::Inset(), 8);
    // The order has to match `BuildingStatsPanel::ScienceStats`, because the loop passes the row's
    // index on as the stat's. With two rows swapped, a button would start one stat while its cost
    // and timer belonged to the other.
    constexpr ScienceRow Rows[] = {{"Damage", "💥", &BuildingStatsPanel::UpgradeDamage},
                                   {"Fire rate", "🔥", &BuildingStatsPanel::UpgradeFireRate},
                                   {"Range", "🎯", &BuildingStatsPanel::UpgradeRange}};
    // Checks the number of rows only; their order is not checked.
    static_assert(std::size(Rows) == BuildingStatsPanel::ScienceStatCount);
    for (int i = 0; i < BuildingStatsPanel::ScienceStatCount; ++i) AddScienceRow(rows, panel, Rows[i], i);
    // This notice and `UpgradeBlockedText` share the same place above the upgrade button, so they
    // would run into each other if both had words to show at once.
    Text& notice = kit::Label(body, "Raise the Science Lab to go higher", {kit::Bottom, {0, 134}, {420, 28}},
                              {.size = 20, .color = palette::Bad});
    panel.ScienceNotificationText = notice.Object();
    panel.UpgradeBlockedText =
        kit::Label(body, "", {kit::Bottom, {0, 134}, {420, 28}}, {.size = 20, .color = palette::Pale});

    const kit::ButtonParts upgrade = kit::Button(body, "UpgradeBuilding", {kit::Bottom, {0, 70}, {300, 96}}, {});
    upgrade.onClick.Wire(panel, &BuildingStatsPanel::OnUpgrade);
    panel.UpgradeButton = upgrade.button;
    // The button has two faces, the costs and the finish, laid over each other. The costs are the
    // one shown at the start, and the panel gets both so that it can swap them.
    SceneObject& costs = kit::Group(upgrade.root, "Costs");
    kit::Label(costs, "UPGRADE", {kit::Top, {0, -22}, {200, 30}}, {.size = 26});
    panel.UpgradeTimeText =
        kit::Pill(costs, "Time", {kit::Bottom, {-62, 24}, {120, 34}}, {.icon = "⏱", .text = ""}).label;
    panel.UpgradeCostText =
        kit::Pill(costs, "Cost", {kit::Bottom, {72, 24}, {120, 34}}, {.icon = kit::icon::Coin}).label;
    panel.UpgradeButtonTimerObjects = costs;
    SceneObject& finish = kit::Group(upgrade.root, "Finish");
    kit::Label(finish, "✔ FINISH", {kit::Center, {}, {240, 44}}, {.size = 34});
    panel.UpgradeButtonUpgradeObjects = finish;
    SetActive(finish, false);
    SetActive(popup.root, false);
}

// The pattern for one line of the levels list. The line keeps a reference to the `PoolableObject`
// on its own root, and its picture, name and level start empty, to be filled for each building.
SceneObject& LevelLine() {
    return Template("Building Level Line", [](SceneObject& root) {
        root.Add<UiRect>().size = {400, 72};
        kit::Panel(root, "Plate", kit::Inset(), {palette::Well, 16, kit::Finish::Sunken});
        BuildingPanelButton& line = root.Add<BuildingPanelButton>();
        line.PoolableObject = root.Add<PoolableObject>();
        line.BuildingImage = kit::Picture(root, "Picture", {kit::Left, {40, 0}, {52, 52}});
        line.BuildingNameText =
            kit::Label(root, "", {kit::Left, {170, 0}, {180, 32}}, {.size = 24, .align = TextAlign::Left});
        line.BuildingLevelText =
            kit::Label(root, "", {kit::Right, {-60, 0}, {100, 32}}, {.size = 26, .color = palette::Gold});
        kit::Tappable(root).onClick.Wire(line, &BuildingPanelButton::SelectBuilding);
    });
}

void AddLevelsPanel(SceneObject& hud, IdleCanvas& canvas) {
    const kit::PopupParts popup = AddPanel(hud, "BuildingLevels", "LEVELS", {460, 620});
    canvas.BuildingLevelsPanel = popup.root;
    kit::Label(popup.panel, "Raise every building to MAX to open the next city.", {kit::Top, {0, -96}, {400, 60}},
               {.size = 22, .wrap = true});
    SceneObject& list = kit::Scroll(popup.panel, "List", kit::Inset(16, 24, 16, 132), {.spacing = 8});
    // This component sits on the popup's own root, unlike the stats panel's, so it is switched on
    // and off with the popup.
    BuildingLevelsPanel& levels = popup.root.Add<BuildingLevelsPanel>();
    levels.BuildingButton = LevelLine();
    levels.ContentTransform = list;
    // The handler outlives this function, so it captures a `Ref` to the root by value; a reference
    // to the local `popup` would dangle by the time of the tap.
    popup.close->onClick.Wire([root = Ref(popup.root)] { SetActive(root, false); });
    SetActive(popup.root, false);
}

void AddNews(SceneObject& hud, IdleCanvas& canvas, PrefabSpawner& spawner) {
    const kit::PopupParts full = AddPanel(hud, "MaxLevelMessage", "CITY COMPLETE", {440, 380});
    kit::Label(full.panel, "Every square is yours! Raise every building to MAX, then tap the gate to open a new city.",
               kit::Inset(30, 120, 30, 80), {.size = 24, .wrap = true});
    const kit::ButtonParts fine =
        kit::Button(full.panel, "Continue", {kit::Bottom, {0, 62}, {220, 76}}, {.text = "OK"});
    for (const kit::ButtonParts* way : {&fine}) {
        // The button has two handlers: one sends the camera back to where it was, the other hides
        // the message.
        way->onClick.Wire(spawner, &PrefabSpawner::ReturnOriginalCamPos);
        way->onClick.Wire([root = Ref(full.root)] { SetActive(root, false); });
    }
    full.close->onClick.Wire([root = Ref(full.root)] { SetActive(root, false); });
    canvas.MaxLevelMessagePanel = full.root;
    SetActive(full.root, false);

    const kit::PopupParts opened = AddPanel(hud, "NewCityUnlock", "NEW CITY", {440, 360});
    kit::Label(opened.panel, "A second city is open across the bridge. Build it up!", kit::Inset(30, 120, 30, 80),
               {.size = 26, .wrap = true});
    const kit::ButtonParts great =
        kit::Button(opened.panel, "Continue", {kit::Bottom, {0, 62}, {220, 76}}, {.text = "GREAT"});
    // Both ways out do the same, so they are wired in one loop; wrapping the first in a `Ref`
    // gives the list a single type.
    for (const Ref<Button>& way : {Ref<Button>(great.button), opened.close})
        way->onClick.Wire([root = Ref(opened.root)] { SetActive(root, false); });
    canvas.NewCityUnlockPanel = opened.root;
    SetActive(opened.root, false);

    Image& notice = kit::Panel(hud, "CantPlace", {kit::Top, {0, -140}, {480, 92}}, {.color = palette::Bad});
    // The right inset of 76 keeps the words off the close button, which spans 12 to 68 from the
    // right edge.
    canvas.CantPlaceText =
        kit::Label(notice.Object(), IdleCanvas::NoFreeBuilder, kit::Inset(20, 8, 76, 8), {.size = 22, .wrap = true});
    kit::Button(notice.Object(), "Close", {kit::Right, {-40, 0}, {56, 56}},
                {.color = palette::Ink, .icon = kit::icon::Close})
        .onClick.Wire([root = Ref(notice.Object())] { SetActive(root, false); });
    canvas.CantPlaceNotificationObject = notice.Object();

    // What the city tutorial says of each building it shows, and of the new-area tile. It stands low, clear of the
    // middle of the view, where the tutorial's camera holds what it speaks of.
    const kit::PopupParts description = AddPanel(hud, "BuildingDescription", "YOUR CITY", {460, 330});
    // `Get` can come back empty, hence the test; the panel then stays where the popup put it.
    if (const Ref<UiRect> rect = description.panel.Get<UiRect>()) rect->SetAnchoredPosition({0, -250});
    canvas.BuildingDescriptionPanel = description.root;
    canvas.DescPanelBuildingIcon = kit::Picture(description.panel, "Icon", {kit::TopLeft, {76, -110}, {88, 88}});
    // The words begin 140 from the left, 20 clear of the picture, which ends at 120.
    canvas.DescPanelMessageText = kit::Label(description.panel, "", kit::Inset(140, 112, 26, 66),
                                             {.size = 24, .align = TextAlign::Left, .wrap = true});
    const kit::ButtonParts understood =
        kit::Button(description.panel, "Continue", {kit::Bottom, {0, 58}, {220, 76}}, {.text = "OK"});
    for (const Ref<Button>& way : {Ref<Button>(understood.button), description.close})
        way->onClick.Wire([root = Ref(description.root)] { SetActive(root, false); });
    SetActive(description.root, false);
}

}  // namespace

// The placement, its database and the spawner must be in place before this runs, since they are
// read here and not looked up again. The two components are made ahead of the panels because the
// helpers write into them.
void AddCityHud(scenes::CityScene& s) {
    SceneObject& hud = kit::Screen(s.scene.Add("City HUD"), {.sortOrder = 5});
    IdleCanvas& canvas = hud.Add<IdleCanvas>();
    BuildingStatsPanel& panel = hud.Add<BuildingStatsPanel>();
    s.hud = canvas;
    s.stats = panel;
    s.placement.BuildingPopUpPanel = panel;
    canvas.Database = s.placement.database;

    AddHomeButton(hud, canvas);
    // Without a database there are no kinds to list, so the menu and its build button are left
    // out, and the canvas's references to them stay unset.
    if (s.placement.database) AddBuildMenu(hud, canvas, *s.placement.database);
    // The place and quit controls are the ghost's own; these only say whether they are up.
    s.placement.PlaceButton = kit::Group(hud, "PlaceControls").SetActive(false);
    // An empty group with nothing to draw: its active state is the whole of what it tells, and it
    // starts as not up.
    s.placement.QuitPlaceButton = kit::Group(hud, "QuitControls").SetActive(false);
    AddStatsPanel(hud, canvas, panel);
    AddLevelsPanel(hud, canvas);
    AddNews(hud, canvas, s.spawner);
}

}  // namespace screens
