#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "content/templates/heroes/HandSkins.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/MergeManager.h"
#include "game/pets/colouring/CustomizeManager.h"

using namespace engine;

namespace screens {
namespace {

constexpr Vec2 SwatchSize{76, 76};
constexpr float SwatchRadius = 24, SwatchSpacing = 9, RowPadding = 12;
/// Whole swatches fill the row at rest, so that the arrow beside it, not a cut swatch, says there are more.
constexpr int SwatchesShown = 5;
constexpr float SwatchRowWidth = 2 * RowPadding + SwatchesShown * SwatchSize.x + (SwatchesShown - 1) * SwatchSpacing;
/// The panel lies over the merge grid, so that the hand above it shows every change; it keeps clear of the sides.
constexpr kit::Place PanelPlace{kit::Bottom, {0, 412}, {500, 318}};

/// The arrow beside the swatches: it points on while the row on show has more of them to its right, and a tap turns
/// the row on by a page of swatches. At the end it points back, and a tap returns to the start.
class MoreSwatchesArrow : public Component {
public:
    Ref<ScrollList> hand, sleeve;
    Ref<SceneObject> arrow;

    void Turn() {
        const Ref<ScrollList> row = Shown();
        if (!row || !row->content) return;
        const float progress = row->Progress().x;
        if (progress >= End) return row->ScrollTo(Vec2{0, 0});
        const int swatches = row->content->Object().ChildCount();
        const float stride = SwatchSize.x + SwatchSpacing;
        const float travel = 2 * RowPadding + swatches * stride - SwatchSpacing - SwatchRowWidth;
        if (travel <= 0) return;
        row->ScrollTo(Vec2{std::min(1.0f, progress + SwatchesShown * stride / travel), 0});
    }

private:
    // Short of the end by less than a sliver of a swatch counts as the end, as a fling settles there.
    static constexpr float End = 0.98f;

    Ref<ScrollList> Shown() const { return hand && hand->Object().IsActive() ? hand : sleeve; }

    void OnLateFrame() override {
        const Ref<ScrollList> row = Shown();
        const bool more = row && row->Progress().x < End;
        if (arrow) arrow->SetLocalScale({more ? 1.0f : -1.0f, 1, 1});
    }
};

/// The parts that every button of a row has: its face, and the frame and tick of the chosen one.
ColorActionInvoker& AddSwatch(SceneObject& row, std::string name, ColoringType layer, Color face) {
    SceneObject& cell = kit::Group(row, std::move(name), {.size = SwatchSize});
    Image& faceImage = kit::Stretched(cell, "Face", kit::Inset(4),
                                      kit::PanelSprite(palette::White, SwatchRadius, kit::Finish::Card), face);
    Button& tappable = kit::Tappable(cell);
    // The colour tutorial holds all but one swatch; greyed, the row it asks the player to choose from would look bare,
    // so it fades them instead, and they keep their colours.
    tappable.greysOut = false;
    cell.Add<CanvasGroup>();
    ColorActionInvoker& invoker = cell.Add<ColorActionInvoker>();
    invoker.coloringType = layer;
    invoker._button = tappable;
    invoker._colorHolder = faceImage;
    invoker._selectedContainer = kit::Stretched(cell, "Chosen", kit::Inset(-2),
                                                kit::PanelSprite(palette::Gold, SwatchRadius + 4, kit::Finish::Frame))
                                     .Object()
                                     .SetActive(false);
    SceneObject& tick = kit::Stretched(cell, "Tick", {kit::TopRight, {-8, -8}, {30, 30}},
                                       kit::PanelSprite(palette::Good, 15, kit::Finish::Card))
                            .Object();
    kit::Icon(tick, kit::icon::Check, kit::Inset(5));
    invoker._selectedCheck = tick.SetActive(false);
    return invoker;
}

void AddReset(SceneObject& row, std::string_view part, ColoringType layer) {
    ColorActionInvoker& reset = AddSwatch(row, fmt::format("{} Reset", part), layer, palette::Pale);
    reset._resetButton = true;
    kit::Icon(reset.Object(), "🔄", kit::Inset(20));
}

void AddSkin(SceneObject& row, std::string_view part, ColoringType layer, const SkinTexture& skin) {
    ColorActionInvoker& button = AddSwatch(row, fmt::format("{} {}", part, skin.Name), layer, palette::White);
    button.SkinTexture = skin;
    button._textureImage = kit::Stretched(button.Object(), "Pattern", kit::Inset(12), skin.Sprite);

    // Dimmed under a padlock, with the video that opens it on a tab below.
    SceneObject& locked = kit::Group(button.Object(), "Locked");
    kit::Stretched(locked, "Shade", kit::Inset(4), kit::PanelSprite(palette::Ink, SwatchRadius, kit::Finish::Flat),
                   palette::White.WithAlpha(0.55f));
    kit::Icon(locked, kit::icon::Lock, {kit::Center, {0, 8}, {38, 38}});
    const kit::ButtonParts watch =
        kit::Button(locked, fmt::format("Unlock {}", button.Object().Name()), {kit::Bottom, {0, 6}, {70, 34}},
                    {.color = palette::Good, .icon = kit::icon::Video});
    watch.onClick.Wire(button, &ColorActionInvoker::UnlockTexture);
    button._lockedContainer = locked;
}

/// One layer's row: its reset, the plain colours and the skins. Its buttons' names start with `part`.
List<Ref<ColorActionInvoker>> AddRow(SceneObject& panel, std::string name, std::string_view part, ColoringType layer,
                                     Ref<ScrollList>& scroll) {
    SceneObject& row = kit::Scroll(panel, std::move(name), {kit::Bottom, {-10, 92}, {SwatchRowWidth, 104}},
                                   {.columns = LayoutGroup::OneRow, .spacing = SwatchSpacing, .padding = RowPadding});
    scroll = row.Parent()->Get<ScrollList>();
    AddReset(row, part, layer);
    int index = 0;
    for (const Color colour : templates::HandColours())
        AddSwatch(row, fmt::format("{} Colour {}", part, ++index), layer, colour);
    for (const SkinTexture& skin : templates::HandSkins()) AddSkin(row, part, layer, skin);
    List<Ref<ColorActionInvoker>> buttons;
    for (int i = 0; i < row.ChildCount(); ++i) buttons.push_back(row.Child(i).Get<ColorActionInvoker>());
    return buttons;
}

Button& AddTab(SceneObject& tabs, std::string name, std::string text) {
    Button& tab =
        kit::Button(tabs, std::move(name), {.size = {200, 58}}, {.text = std::move(text), .color = palette::Sky})
            .button;
    // Held by the colour tutorial, both would go grey, and which one is chosen would no longer show.
    tab.greysOut = false;
    return tab;
}

}  // namespace

SceneObject& BuildColourPopup(SceneObject& popups, CustomizeManager& manager) {
    // A popup of the kit's shape, but with a faint backdrop and its panel low, so that the hand shows every change.
    SceneObject& root = kit::Group(popups, "ColourPopup").SetActive(false);
    SceneObject& backdrop = kit::Group(root, "Backdrop");
    backdrop.Add<CanvasGroup>();
    kit::Stretched(backdrop, "Shade", kit::Inset(), {}, palette::Ink.WithAlpha(0.25f)).blocksPointer = true;
    SceneObject& panel = kit::Panel(root, "Panel", PanelPlace, {.radius = 34}).Object();
    kit::Ribbon(panel, "CUSTOMIZE", {kit::Top, {0, -8}, {PanelPlace.size.x - 2 * kit::CloseCorner, 84}});
    const Ref<Button> close =
        kit::Button(panel, "Close", kit::ClosePlace, {.color = palette::Bad, .icon = kit::icon::Close}).button;
    manager.popup = root;
    close->onClick.Wire(manager, &CustomizeManager::ClosePopUp);
    manager.elementsTutorial.closeButton = close;

    SceneObject& tabs = kit::Row(panel, "Layers", {kit::Top, {0, -112}, {440, 58}}, 16);
    manager.elementsTutorial.Color1Button = AddTab(tabs, "Color1Button", "HAND");
    manager.elementsTutorial.Color2Button = AddTab(tabs, "Color2Button", "SLEEVE");
    manager.elementsTutorial.Color1Button->onClick.Wire(manager, &CustomizeManager::SetColoringTypeColor1);
    manager.elementsTutorial.Color2Button->onClick.Wire(manager, &CustomizeManager::SetColoringTypeColor2);

    manager.Color1Buttons = AddRow(panel, "Color1Scroll", "Hand", ColoringType::Color1, manager.Color1Scroll);
    manager.Color2Buttons = AddRow(panel, "Color2Scroll", "Sleeve", ColoringType::Color2, manager.Color2Scroll);
    // Outside the rows' clipping, on the panel.
    // Tall as the row and wide to the panel's edge, so that a thumb finds it.
    SceneObject& turn = kit::Group(panel, "More", {kit::Bottom, {SwatchRowWidth / 2 + 10, 92}, {48, 104}});
    Image& arrow = kit::Icon(turn, kit::icon::Play, {kit::Center, {}, {24, 24}});
    arrow.color = palette::Pale;
    auto& more = panel.Add<MoreSwatchesArrow>();
    more.hand = manager.Color1Scroll;
    more.sleeve = manager.Color2Scroll;
    more.arrow = arrow.Object();
    kit::Tappable(turn).onClick.Wire(more, &MoreSwatchesArrow::Turn);
    // The tutorial points at a bright colour of each row, among the first on show, so that the hand plainly changes:
    // the first plain colour is the skin's own.
    manager.elementsTutorial.tutorialTargetColor1 = manager.Color1Buttons[2]->Button();
    manager.elementsTutorial.tutorialTargetColor2 = manager.Color2Buttons[4]->Button();
    manager.ShowLayer(manager.lastColoringType);
    return root;
}

kit::ButtonParts AddCustomizeButton(SceneObject& parent, const kit::Place& place) {
    kit::ButtonParts button =
        kit::Button(parent, "Customize", place.OrSized({60, 60}), {.color = palette::Gem, .icon = "🎨"});
    // Named as the skin offer names it, in the side buttons' tag.
    Image& tag = kit::Stretched(button.root, "Tag", {kit::Bottom, {0, -2}, {70, 24}},
                                kit::PanelSprite(palette::Ink, 12, kit::Finish::Flat));
    kit::Label(tag.Object(), "Color", kit::Inset(4, 0, 4, 0), {.size = 20, .outlined = false});
    return button;
}

void AddColourPopup(RunnerScene& s) {
    BuildColourPopup(*s.popups, s.AddManager<CustomizeManager>("CustomizeManager"));
    // Beside the hand on show, clear of the weapon's card.
    const kit::ButtonParts button = AddCustomizeButton(*s.homeTab, {kit::Top, {104, -214}});
    EditPopup& edit = button.root.Add<EditPopup>();
    button.onClick.Wire(edit, &EditPopup::OpenFor);
    s.merge._customizeButton = button.button;
    s.loadout->_customizeButton = button.root;
}

}  // namespace screens
