/*
 * Builds the two popups that belong to the leaderboards: the one that celebrates a new league and
 * the one where players choose a flag. Both get a canvas of their own that sorts above the boards,
 * and both close through GameManager::HidePopup. The promotion popup hangs from its board and
 * leaves its pictures and texts in that board's layout; the flag picker is filled by
 * CountryManager from a row template.
 */
#include "content/screens/Layout.h"
#include "content/screens/leaderboard/LeaderboardParts.h"
#include "game/behaviours/AutoScaler.h"
#include "game/services/country/CountryManager.h"

using namespace engine;

namespace screens {
namespace {

void BuildCountryRow(SceneObject& root) {
    root.Add<UiRect>().size = {392, 60};
    auto& row = root.Add<CountryItemUI>();
    row._background = root.Add<Image>();
    // White, since the row tints it.
    row._background->sprite = kit::PanelSprite(palette::White, 16, kit::Finish::Card);
    row._plainColor = palette::Card.Lighter(0.3f);
    row._selectedColor = palette::Good;
    row._button = kit::Tappable(root);
    row._countryImage = kit::Picture(root, "Picture", {kit::Left, {42, 1}, {50, 50}});
    row._countryName = kit::Label(root, "", kit::Inset(80, 4, 14, 0), {.size = 25, .align = TextAlign::Left});
}

}  // namespace

SceneObject& AddPromotionPopup(scenes::RunnerScene& s, SceneObject& parent, LeaderboardLayout& layout) {
    const auto popup =
        kit::Popup(parent, "PromotionPopup", {.title = "NEW LEAGUE!", .size = {456, 520}, .closeButton = false});
    popup.root.Add<Canvas>().sortOrder = BoardPopupSortOrder;
    SceneObject& panel = popup.panel;

    kit::Rays(panel, {kit::Center, {84, 70}, {330, 330}});
    layout.PrevRankImage = kit::Picture(panel, "Previous", {kit::Center, {-144, 62}, {112, 112}});
    layout.PrevRankNameText =
        kit::Label(panel, "", {kit::Center, {-144, -10}, {130, 32}}, {.size = 26, .color = palette::Pale});
    // The up arrow is turned by -90 degrees to point right, from the old league to the new one.
    kit::Icon(panel, kit::icon::Up, {kit::Center, {-56, 58}, {54, 54}}).Object().SetLocalAngles({0, 0, -90});
    layout.NewRankImage = kit::Picture(panel, "Next", {kit::Center, {84, 78}, {210, 210}});
    layout.NewRankImage->Object().Add<AutoScaler>();
    layout.NewRankNameText = kit::Title(panel, "", {kit::Center, {84, -40}, {240, 54}}, 48);
    kit::Label(panel, "You finished first!", {kit::Bottom, {0, 152}, {400, 36}});

    kit::Button(panel, "Accept", {kit::Bottom, {0, 74}, {260, 84}},
                {.text = "AWESOME!", .color = palette::Good, .textSize = 36})
        .onClick.Wire(s.game, &GameManager::HidePopup, Ref(popup.root));
    for (const float side : {-1.0f, 1.0f}) AddConfettiCannon(popup.root, side);
    // The layout now holds the popup's root beside its parts, so each board fills and shows its
    // own copy.
    layout.NewRankPopUp = popup.root;
    return popup.root;
}

SceneObject& AddCountryPicker(scenes::RunnerScene& s) {
    const auto popup =
        kit::Popup(*s.popups, "CountryPopup", {.title = "YOUR FLAG", .size = {456, 720}, .closesOnBackdrop = true});
    popup.root.Add<Canvas>().sortOrder = BoardPopupSortOrder;
    // The close button and a picked country, wired below, both hide the same root, so choosing a
    // flag needs no second tap.
    popup.close->onClick.Wire(s.game, &GameManager::HidePopup, Ref(popup.root));

    SceneObject& well =
        kit::Panel(popup.panel, "Well", kit::Inset(20, 26, 20, 62), {palette::Well, 18, kit::Finish::Sunken}).Object();
    auto& picker = popup.root.Add<CountryManager>();
    picker._scrollContent = kit::Scroll(well, "Countries", kit::Inset(0, 2, 0, 4), {.spacing = 6, .padding = 10});
    picker._countryItemUi = Template("CountryRow", BuildCountryRow).Get<CountryItemUI>();
    picker.countryPicked.Wire(s.game, &GameManager::HidePopup, Ref(popup.root));
    return popup.root;
}

}  // namespace screens
