/*
 * Builds the settings popup, the gear button in the menu that opens it, and the way from there to
 * the privacy page. Each row of the popup is made from one entry of a table, which ties a name and
 * an icon to a toggle of `SoundManager` and to the list of images that show its state. The sounds,
 * the popups layer and the menu must exist first.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/PrivacyPage.h"
#include "content/screens/Screens.h"
#include "engine/ui/Drawing.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/ads/LinkOpener.h"

using namespace engine;

namespace screens {
namespace {

// Pointers to members let one function build every row: `toggle` is called on a tap, and
// `switches` is the list that the row's image joins.
struct Setting {
    const char* name;
    const char* icon;
    void (SoundManager::*toggle)();
    List<Ref<Image>> SoundManager::*switches;
};

// Rows appear in this order. The name serves as both the row's object name and its visible label.
constexpr Setting Settings[] = {
    {"Sound", kit::icon::Sound, &SoundManager::ToggleSound, &SoundManager::soundToggle},
    {"Music", kit::icon::Music, &SoundManager::ToggleMusic, &SoundManager::musicToggle},
    {"Haptics", kit::icon::Haptics, &SoundManager::ToggleHaptic, &SoundManager::hapticToggle},
    {"Notifications", "🔔", &SoundManager::ToggleNotifications, &SoundManager::notificationToggle},
};

constexpr Vec2 SwitchSize{96, 52};

Sprite DrawSwitch(bool on) {
    const float side = on ? 1 : -1;
    // The round ends reach 22 + 22 = 44 from the middle and the outline 47, within the half width
    // of 48 that `SwitchSize` gives. A larger track needs a larger size.
    const Figure track = Figure::Stroke({{-22, 0}, {22, 0}}, 44);
    const Figure knob = Figure::Disc({22 * side, 0}, 18);
    // The mark sits in the half that the knob leaves free. When on, the knob covers 4 to 40 and
    // the tick ends near -5; when off, the knob covers -40 to -4 and the dash starts at 8.
    const Figure mark = on ? Figure::Stroke({{-27, 0}, {-20, -7}, {-8, 8}}, 6) : Figure::Stroke({{11, 0}, {26, 0}}, 6);
    const Color color = on ? palette::Good : palette::Muted;
    return Drawing(SwitchSize)
        .Fill(track, {.color = palette::Ink, .grow = 3})
        .Fill(track, {.color = color.Darker(0.15f), .bottom = color})
        .Fill(mark, {.color = palette::White})
        .Fill(knob, {.color = palette::Ink.WithAlpha(0.5f), .grow = 1.5f, .offset = {0, -1}})
        .Fill(knob, {.color = palette::White, .bottom = palette::Pale})
        .Finish();
}

void AddSetting(SceneObject& list, const Setting& setting, SoundManager& sounds) {
    SceneObject& row =
        kit::Panel(list, setting.name, {.size = {400, 78}}, {palette::Well, 18, kit::Finish::Sunken}).Object();
    kit::Icon(row, setting.icon, {kit::Left, {42, 0}, {46, 46}});
    kit::Label(row, setting.name, {kit::Left, {182, 0}, {204, 40}}, {.size = 30, .align = TextAlign::Left});
    (sounds.*setting.switches).push_back(kit::Picture(row, "Switch", {kit::Right, {-60, 0}, SwitchSize}));

    // The whole row takes the tap, not just the switch. The toggle is wired first and
    // `CheckSounds` after it.
    Button& button = kit::Tappable(row);
    button.onClick.Wire(sounds, setting.toggle);
    button.onClick.Wire(sounds, &SoundManager::CheckSounds);
}

}  // namespace

void AddSettings(RunnerScene& s) {
    // Static, so both sprites are drawn once however often the screen is built.
    static const Sprite on = DrawSwitch(true), off = DrawSwitch(false);
    s.sounds->onImage = on;
    s.sounds->offImage = off;

    const auto popup =
        kit::Popup(*s.popups, "SettingsPopup", {.title = "SETTINGS", .size = {456, 584}, .closesOnBackdrop = true});
    // The insets leave 584 - 148 - 64 = 372 for the rows. Four rows of 78 take 312, but a fifth
    // would make 390 and need a taller popup.
    SceneObject& list = kit::Column(popup.panel, "Switches", kit::Inset(0, 148, 0, 64));
    for (const Setting& setting : Settings) AddSetting(list, setting, *s.sounds);
    kit::Label(popup.panel, "Your progress stays on this device.", {kit::Bottom, {0, 126}, {400, 28}},
               {.size = 22, .color = palette::Pale});
    const auto privacy = kit::Button(popup.panel, "Privacy", {kit::Bottom, {0, 62}, {230, 64}},
                                     {.text = "PRIVACY", .color = palette::Sky, .icon = "🛡"});
    popup.close->onClick.Wire(s.game, &GameManager::HidePopup, Ref(popup.root));

    LinkOpener& opener = privacy.root.Add<LinkOpener>();
    // The button goes through `LinkOpener` rather than straight to the page, which opens when
    // `showOwnPage` fires.
    privacy.onClick.Wire(opener, &LinkOpener::DisplayGDPR);
    const PrivacyPage page = AddPrivacyPage(*s.popups);
    opener.showOwnPage.Wire(s.game, &GameManager::ShowPopup, Ref(page.root));
    // The page comes with its closing buttons unwired, so without this loop they would do nothing.
    for (const Ref<Button>& way : page.waysOut) way->onClick.Wire(s.game, &GameManager::HidePopup, Ref(page.root));

    kit::Button(*s.menu, "Settings", {kit::TopRight, {-46, TopBarY}, {60, 60}},
                {.color = palette::Sky, .icon = kit::icon::Gear})
        .onClick.Wire(s.game, &GameManager::ShowPopup, Ref(popup.root));
}

}  // namespace screens
