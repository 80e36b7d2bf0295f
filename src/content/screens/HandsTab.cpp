/*
 * Builds the hands page: a scrolling list with a row per unlockable hero, its card in the middle
 * and a column of upgrade previews on either side. AddHandsTab makes the HandSwitchPanel and fills
 * its lists in hero order, so a hero's number finds its card and its two strips. Enabling the list
 * scrolls it to the hero in use. The roster's weapons and their slots must be built first, since
 * the crystal levels are read from them, and so must the loadout and merge managers.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "content/templates/Crystals.h"
#include "content/templates/Heroes.h"
#include "game/behaviours/BounceAnimation.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/Slot.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/merge/panels/HandUpgradePreview.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace screens {
namespace {

// Half a row is 254 wide and half a card 128; a strip centred at 216 with pictures 72 wide spans
// 180 to 252. That leaves a gap of 52 beside the card for the crystals, so change these numbers
// together.
constexpr Vec2 RowSize{508, 232}, SocketSize{256, 220};
constexpr float PreviewSide = 72, PreviewPitch = 76, StripX = 216;
// Models count from 0 and the first is not an upgrade, so it gets no preview.
constexpr int Upgrades = templates::HeroPartModels - 1;

/// Opens the list on the chosen hero.
class ShowChosenHero : public Component {
    void OnEnable() override { Schedule(0, &ShowChosenHero::Scroll); }

    void Scroll() {
        // The sockets are pushed in hero order, which is what lets the weapon index pick one.
        const auto& sockets = HandSwitchPanel::instance->HandSockets;
        const int chosen = DataManager::Instance().WeaponIndex;
        // Rows get their places from the layout, so it has to run before the scroll measures where
        // the card is.
        LayOutInterface();
        // With an index outside the list, the scroll stays where it was.
        if (sockets.HasIndex(chosen)) Get<ScrollList>()->ScrollTo(sockets[chosen]->Object());
    }
};

// The order of the parts is their order of drawing: the line goes under the tile, and the veil,
// the dark plate and the question mark go over the picture.
HandUpgradePreview& AddPreview(SceneObject& strip, int index) {
    // Centres the column on the strip, first upgrade on top: three upgrades would sit at 76, 0 and
    // -76.
    const kit::Place place{.at = {0, PreviewPitch * ((Upgrades - 1) / 2.0f - float(index))}, .size = Vec2(PreviewSide)};
    SceneObject& root = kit::Group(strip, "Preview", place);
    auto& preview = root.Add<HandUpgradePreview>();
    preview.Line = kit::Stretched(root, "Line", {.size = {100, 7}}, {}, palette::Ink.WithAlpha(0.55f)).Object();
    kit::Stretched(root, "Tile", kit::Inset(), kit::PanelSprite(palette::Sky, 16, kit::Finish::Card));
    preview.UpgradeImage = kit::Picture(root, "Upgrade", kit::Inset(3));

    const Sprite veil = kit::PanelSprite(palette::White, 13, kit::Finish::Flat);
    preview.lockedMask = kit::Stretched(root, "Veil", kit::Inset(3), veil, palette::Panel.WithAlpha(0.9f)).Object();
    // A child of the veil, so that hiding the veil hides the outline with it.
    preview.UpgradeImageMask =
        kit::Picture(*preview.lockedMask, "Outline", kit::Inset(), {}, palette::Black.WithAlpha(0.55f));
    preview.fullBlackInside = kit::Stretched(root, "Dark", kit::Inset(3), veil, palette::Well);
    preview.questionMark = kit::Label(root, "?", {}, {.size = 40, .color = palette::Muted}).Object();
    preview.SetIndex(index);
    return preview;
}

/// The crystal that brings an upgrade, threaded on the line between its picture and the hero.
void AddCrystal(HandUpgradePreview& preview, int level) {
    // Towards the hero: right of a left-hand picture, left of a right-hand one. From a strip at
    // -216 the crystal is centred at -154, within the gap. The preview's side must be set before
    // this call.
    const float x = preview.Side == ShootSide::Left ? 62 : -62;
    SceneObject& crystal =
        kit::Picture(preview.Object(), "Crystal", {.at = {x, 2}, .size = {40, 40}}, templates::CrystalIcon(level))
            .Object();
    kit::Label(crystal, std::to_string(level), {kit::Bottom, {9, 3}}, {.size = 20});
}

// Part 0 goes to the left of the hero and part 1 to the right; the same part number picks the grid
// id and the upgrade icons.
HandUpgradePreviewArea& AddStrip(SceneObject& row, SuperHeroType hero, int part, const Slot& slot) {
    SceneObject& strip = kit::Group(row, "Upgrades", {.at = {part == 0 ? -StripX : StripX, 0}});
    auto& area = strip.Add<HandUpgradePreviewArea>();
    area.gridId = templates::HeroGridId(hero, part);
    area.weaponIndex = int(hero);
    area.Side = part == 0 ? ShootSide::Left : ShootSide::Right;
    for (int index = 0; index < Upgrades; ++index) {
        HandUpgradePreview& preview = AddPreview(strip, index);
        preview.SetGridID(area.gridId);
        preview.SetSide(area.Side);
        // The slot's minimum level brings the first upgrade and each level above it the next: from
        // a minimum of 4, the crystals read 4, 5, 6.
        AddCrystal(preview, slot.MinLevel + index);
        area.SpawnedHandUpgradePreviews.push_back(preview);
        // Kept in step with the previews: entry 0 is the icon of model 1.
        area.HandUpgradeImages.push_back(templates::HeroUpgradeIcon(hero, part, index + 1));
    }
    return area;
}

// Must run before the card's picture and labels are added, or the plates would cover them.
void AddLooks(HandSocket& socket) {
    SceneObject& card = socket.Object();
    socket._activeBg = kit::PanelSprite(palette::Sky.Darker(0.08f), 26);
    socket._lockedBg = kit::PanelSprite(palette::Panel, 26);
    // Built without a sprite; the two backgrounds above are stored on the socket for it.
    socket._bg = kit::Stretched(kit::Group(card, "Idle"), "Plate", kit::Inset());

    socket._selected = kit::Stretched(card, "Chosen", kit::Inset(), kit::PanelSprite(palette::Action, 26)).Object();
    SceneObject& window = kit::Group(*socket._selected, "Window", kit::Inset(5));
    // The rays are 380 across and the card 256 by 220, so they need clipping. The tick hangs on
    // the plate outside this window, and its bounce is not cut off.
    window.Add<Mask>().cornerRadius = 22;
    kit::Rays(window, {.at = {0, 8}, .size = {380, 380}}, palette::White.WithAlpha(0.8f));
    kit::Icon(*socket._selected, kit::icon::Check, {kit::TopRight, {-32, -32}, {40, 40}})
        .Object()
        .Add<BounceAnimation>();
}

HandSocket& AddSocket(SceneObject& row, SuperHeroType hero) {
    const std::string name(NameOf(hero));
    SceneObject& card = kit::Group(row, name + "Socket", {.size = SocketSize});
    auto& socket = card.Add<HandSocket>();
    socket.WeaponIndex = int(hero);
    kit::Tappable(card).onClick.Wire(socket, &HandSocket::Switch);
    AddLooks(socket);

    socket.HandSprite = templates::HeroIcon(hero);
    socket._handPng = kit::Picture(card, "Hand", {.at = {0, 26}, .size = {156, 156}}, socket.HandSprite);
    socket._lockedColor = palette::Ink.Darker(0.6f).WithAlpha(0.75f);
    socket._lockPng = kit::Icon(card, kit::icon::Lock, {.at = {0, 50}, .size = {54, 54}});
    // The first hero has no hero before it to name. For the others the text names the previous
    // one: index 2 asks for the bar of hero 1. It hangs on the padlock and so hides with it.
    if (socket.WeaponIndex > 0) {
        const std::string key = fmt::format("Fill {}'s ⭐ bar", NameOf(SuperHeroType(socket.WeaponIndex - 1)));
        kit::Label(socket._lockPng->Object(), key, {kit::Bottom, {0, -22}, {228, 28}},
                   {.size = 22, .color = palette::Gold});
    }
    kit::Label(card, name, {kit::Bottom, {0, 62}, {240, 34}}, {.size = 32});

    const kit::BarParts bar = kit::ProgressBar(card, "Experience", {kit::Bottom, {8, 28}, {204, 28}});
    kit::Icon(bar.root, kit::icon::Star, {kit::Left, {0, 1}, {38, 38}});
    socket.progressSlider = bar.slider;
    socket.expText = bar.label;
    return socket;
}

}  // namespace

void AddHandsTab(RunnerScene& s) {
    auto& panel = s.AddManager<HandSwitchPanel>("HandSwitchPanel");
    panel.handsPanel = s.handsTab;
    s.game.HandSwitchPanel = panel;

    kit::Label(*s.handsTab, "Slot better crystals to earn ⭐ for a new hand!", {kit::Top, {0, -109}, {500, 30}},
               {.size = 22});
    SceneObject& list = AddPageList(*s.handsTab, "Heroes", 132, 14, HomeButtonsHeight);
    // The scroll list sits on the parent of the list's content, and ShowChosenHero looks for it on
    // its own object.
    list.Parent()->Add<ShowChosenHero>();
    for (int index = 0; index < UnlockableHeroCount; ++index) {
        const auto hero = SuperHeroType(index);
        SceneObject& row = kit::Group(list, "Hero", {.size = RowSize});
        // Strips are pushed in pairs, left then right: hero 3 has areas 6 and 7. The weapon
        // therefore needs both slots by now.
        for (const int part : {0, 1})
            panel.HandUpgradePreviewAreas.push_back(AddStrip(row, hero, part, *s.roster->_weapons[index].Slots[part]));
        panel.HandSockets.push_back(AddSocket(row, hero));
    }
    // The first win lands here to show the star bar rising, and the way on has to be as plain as on the home page.
    const auto play = AddPlayButton(*s.handsTab);
    play.onClick.Wire(s.loadout, &LoadoutState::PlayFromHands);
    s.merge._tutorialButtons.push_back(play.button);  // Held by the tutorials like the home page's.
}

}  // namespace screens
