#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/MenuButtons.h"
#include "game/pets/PetSwitchPanel.h"

using namespace engine;

namespace screens {
namespace {

struct Tab {
    const char* name;
    const char* label;
    const char* icon;
};

/// In the order of MenuButtons::MenuButton.
constexpr Tab Tabs[] = {
    {"HandsTab", "HANDS", "🖐"}, {"HomeTab", "HOME", "🏠"}, {"GatesTab", "GATES", kit::icon::Gate},
    {"PetsTab", "PETS", "🐶"},      {"ShopTab", "SHOP", "🎁"},
};

constexpr kit::Place BetweenBars = kit::Inset(0, TabBarHeight, 0, TopBarHeight);

/// A tab that hides the merge view behind a page with a heading, or that lets the stage show through it. Without a
/// heading, the page puts something of its own in its place.
SceneObject& AddPage(RunnerScene& s, const char* name, std::string heading, bool opaque = true) {
    SceneObject& page = kit::Group(*s.menu, name, BetweenBars).SetActive(false);
    SceneObject& behindBars = kit::Group(page, "Background", kit::Inset(0, -TabBarHeight, 0, -TopBarHeight));
    if (opaque) kit::Backdrop(behindBars, palette::Card, palette::Well);
    if (!heading.empty()) kit::Ribbon(page, std::move(heading), {kit::Top, {0, -48}, {340, 84}});
    return page;
}

/// Fills a page that has nothing to offer yet with the reason, and a way home.
SceneObject& AddNotice(RunnerScene& s, SceneObject& page, const char* icon, std::string title, std::string text) {
    SceneObject& notice = kit::Group(page, "Notice", {kit::Center, {0, -30}, {460, 560}});
    kit::Rays(notice, {kit::Top, {0, -140}, {440, 440}}, palette::Sky);
    kit::Icon(notice, icon, {kit::Top, {0, -140}, {170, 170}});
    kit::Title(notice, std::move(title), {kit::Top, {0, -300}, {440, 64}}, 52);
    kit::Label(notice, std::move(text), {kit::Top, {0, -380}, {420, 84}}, {.wrap = true});
    kit::Button(notice, "GoHome", {kit::Bottom, {0, 60}, {240, 76}}, {.text = "BACK", .color = palette::Sky})
        .onClick.Wire(s.tabs, &MenuButtons::SelectButton, MenuButtons::MenuButton::Home);
    return notice;
}

void AddHome(RunnerScene& s) {
    s.game.HomeSection = kit::Group(*s.menu, "HomeSection");
    s.loadout->_homePanel = s.homeTab = kit::Group(*s.game.HomeSection, "Home", BetweenBars);
    s.game.MergeAreaUI = kit::Group(*s.homeTab, "MergeAreaUI");
}

/// Filled by the pets tab's own recipe, once the stage and the roster are there. The pet on show stands on the stage.
void AddPets(RunnerScene& s) {
    s.loadout->_petsPanel = s.petsTab = AddPage(s, "Pets", "PETS", false);
    s.game.PetSwitchPanel = s.AddManager<PetSwitchPanel>("PetSwitchPanel");
}

void AddShop(RunnerScene& s) {
    s.loadout->_shopPanel = s.shopTab = AddPage(s, "Shop", "SHOP");
    s.loadout->_shopLockedContainer.push_back(
        AddNotice(s, *s.shopTab, kit::icon::Lock, "LOCKED", "Unlock your second hand to open the shop."));
}

SceneObject& AddTab(MenuButtons& bar, int index) {
    const Tab& tab = Tabs[index];
    const float share = 1.0f / std::size(Tabs);
    SceneObject& cell = kit::Group(bar.Object(), tab.name, {{{share * index, 0}, {share * (index + 1), 1}}});
    Image& selected =
        kit::Panel(cell, "Selected", kit::Inset(3, -24, 3, -ChosenTabRise), {palette::Card, 22, kit::Finish::Card});
    kit::Tappable(cell).onClick.Wire(bar, &MenuButtons::CheckButtons, index);

    bar.buttonImages.push_back(selected);
    bar.iconImages.push_back(kit::Icon(cell, tab.icon, {.size = {62, 62}}));
    bar.texts.push_back(kit::Label(cell, tab.label, {kit::Bottom, {0, 22}, {96, 28}}, {.size = 22}).Object());
    return cell;
}

/// On the home tab, over the whole bar: a finger that bobs and a caption above it that says what waits there.
void AddWayHome(RunnerScene& s) {
    const float share = 1.0f / std::size(Tabs);
    const int home = int(MenuButtons::MenuButton::Home);
    SceneObject& way = kit::Group(s.tabs->Object(), "WayHome", {{{share * home, 0}, {share * (home + 1), 1}}});
    const Sprite bubble = kit::PanelSprite(palette::Ink, 20, kit::Finish::Card);
    SceneObject& caption = kit::Stretched(way, "Caption", {kit::Top, {-22, 64}, {262, 40}}, bubble).Object();
    kit::Label(caption, "Merge crystals at HOME!", kit::Inset(10, 0, 10, 0), {.size = 22, .color = palette::Gold});
    SceneObject& finger = AddFinger(way);
    finger.SetLocalPosition({6, 18, 0});
    finger.Add<AutoScaler>()._maxScale = 1.15f;
    s.loadout->_wayHome = way.SetActive(false);
}

void AddTabBar(RunnerScene& s) {
    MenuButtons& bar = *s.tabs;
    bar.Object().SetAsLastSibling();
    kit::Panel(bar.Object(), "Bar", kit::Inset(-30, -30, -30, 0), {palette::Well});
    bar.startScale = 1;
    bar.endScale = 1.25f;
    bar.startPosY = 0;
    bar.endPosY = 22;

    for (int index = 0; index < int(std::size(Tabs)); ++index) AddTab(bar, index);
    AddWayHome(s);
    // Under the house, on the bar's lower edge, clear of the icon it names: only the chosen tab's label stands
    // higher.
    SceneObject& badge = kit::Pill(*bar.texts[int(MenuButtons::MenuButton::Home)]->Parent(), "PlayBadge",
                                   {kit::Bottom, {0, 13}, {92, 22}},
                                   {.icon = kit::icon::Play, .text = "PLAY", .color = palette::Action.Darker(0.1f)})
                             .root;
    badge.Add<AutoScaler>()._maxScale = 1.1f;
    bar.playBadge = badge.SetActive(false);
    // On the icons, to rise with them when their tab is chosen.
    for (const auto& [tab, locked] : {std::pair(MenuButtons::MenuButton::Shop, &s.loadout->_shopLockedContainer),
                                      std::pair(MenuButtons::MenuButton::Pets, &s.loadout->_petLockedContainer)})
        locked->push_back(kit::Icon(TabIcon(bar, tab), kit::icon::Lock, {kit::TopRight, {-1, -3}, {32, 32}}).Object());
}

}  // namespace

SceneObject& TabIcon(MenuButtons& bar, MenuButtons::MenuButton tab) {
    return bar.iconImages[int(tab)]->Object();
}

SceneObject& AddPageList(SceneObject& page, std::string name, float top, float spacing, float bottom) {
    // Its end stays clear of the chosen tab, which would cover the last lines.
    const kit::Place place = kit::Inset(0, std::max(bottom, ChosenTabRise + 6), 0, top);
    SceneObject& well = kit::Stretched(page, "Well", place, {}, palette::Ink.WithAlpha(0.35f)).Object();
    SceneObject& list = kit::Scroll(page, std::move(name), place, {.spacing = spacing});
    kit::Stretched(well, "Edge", {kit::AlongTop, {0, 1.5f}, {0, 3}}, {}, palette::Ink);
    return list;
}

void AddMenu(RunnerScene& s) {
    s.game.MenuButtons = kit::Group(*s.menu, "TabBar", {kit::AlongBottom, {0, TabBarHeight / 2}, {0, TabBarHeight}});
    s.tabs = s.game.MenuButtons->Add<MenuButtons>();
    s.tabs->loadoutState = s.loadout;

    AddHome(s);
    s.loadout->_handsPanel = s.handsTab = AddPage(s, "Hands", "HANDS");
    s.loadout->_gatesPanel = s.gatesTab = AddPage(s, "Gates", "");  // The gates and cards buttons head it.
    AddPets(s);
    AddShop(s);
    AddTabBar(s);
}

}  // namespace screens
