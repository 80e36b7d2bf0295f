#pragma once

// Recipes for screens, in units of a 540 x 960 picture with y up. Each adds one child to `parent`:
//
//     SceneObject& screen = kit::Screen(scene.Add("Menu"));
//     menu.coinText = kit::Pill(screen, "Coins", {kit::TopRight, {-90, -44}}, {.icon = kit::icon::Coin}).label;
//     kit::Button(screen, "Play", {kit::Bottom, {0, 190}, {280, 96}}, {.text = "PLAY"})
//         .onClick.Wire(menu, &LoadoutState::StartGame);

#include "content/kit/Palette.h"
#include "content/kit/Skins.h"
#include "engine/Ui.h"

namespace kit {

// Placement

/// The point, edge or area of its parent that something hangs from.
struct Anchor {
    engine::Vec2 min{0.5f, 0.5f}, max = min;
};

inline constexpr Anchor TopLeft{{0, 1}}, Top{{0.5f, 1}}, TopRight{{1, 1}};
inline constexpr Anchor Left{{0, 0.5f}}, Center{}, Right{{1, 0.5f}};
inline constexpr Anchor BottomLeft{{0, 0}}, Bottom{{0.5f, 0}}, BottomRight{{1, 0}};
/// These stretch: the size along that axis is added to the parent's.
inline constexpr Anchor AlongTop{{0, 1}, {1, 1}}, AlongMiddle{{0, 0.5f}, {1, 0.5f}}, AlongBottom{{0, 0}, {1, 0}};
inline constexpr Anchor Whole{{0, 0}, {1, 1}};

struct Place {
    Anchor anchor;
    engine::Vec2 at;    ///< From the anchor to the thing's middle.
    engine::Vec2 size;  ///< Left at zero, each recipe takes a usual size of its own.

    Place OrSized(engine::Vec2 usual) const;
};

/// The whole parent, less a margin on each side.
constexpr Place Inset(float left, float bottom, float right, float top) {
    return {Whole, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
constexpr Place Inset(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

struct ScreenOptions {
    int sortOrder = 0;
    engine::Ref<engine::Camera> camera;  ///< To stand before that camera, behind whatever is nearer to it.
    float planeDistance = 1;
};

/// Makes `root` a canvas that covers the screen.
engine::SceneObject& Screen(engine::SceneObject& root, const ScreenOptions& options = {});
/// A canvas in the world, `size` units large.
engine::SceneObject& WorldCanvas(engine::SceneObject& parent, std::string name, engine::Vec3 position,
                                 engine::Vec2 size, float metresPerUnit = 0.01f);
/// A rectangle that shows nothing itself.
engine::SceneObject& Group(engine::SceneObject& parent, std::string name, const Place& place = Inset());
/// Groups that place their active children, in order.
engine::SceneObject& Row(engine::SceneObject& parent, std::string name, const Place& place, float spacing = 12);
engine::SceneObject& Column(engine::SceneObject& parent, std::string name, const Place& place, float spacing = 12);
engine::SceneObject& Grid(engine::SceneObject& parent, std::string name, const Place& place, int columns,
                          float spacing = 12);

struct ScrollOptions {
    int columns = 1;  ///< With `engine::LayoutGroup::OneRow` it scrolls sideways.
    float spacing = 12;
    float padding = 12;
};

/// A clipped, scrolling grid. Answers with the content, to add the items to; its parent has the `ScrollList`.
engine::SceneObject& Scroll(engine::SceneObject& parent, std::string name, const Place& place,
                            const ScrollOptions& options = {});

// Pictures. Only panels and backdrops catch taps.

struct PanelOptions {
    engine::Color color = palette::Panel;
    float radius = 24;
    Finish finish = Finish::Raised;
};

engine::Image& Panel(engine::SceneObject& parent, std::string name, const Place& place,
                     const PanelOptions& options = {});
/// Covers its parent, shading from one colour to another.
engine::Image& Backdrop(engine::SceneObject& parent, engine::Color top, engine::Color bottom);
/// Any sprite, or a plain colour, over the whole of its place.
engine::Image& Stretched(engine::SceneObject& parent, std::string name, const Place& place, engine::Sprite sprite = {},
                         engine::Color tint = {});
/// Keeps the sprite's shape, and shows nothing without one.
engine::Image& Picture(engine::SceneObject& parent, std::string name, const Place& place, engine::Sprite sprite = {},
                       engine::Color tint = {});
engine::Image& Icon(engine::SceneObject& parent, std::string_view emoji, const Place& place = {});
/// A slowly turning sunburst, to go behind a prize.
engine::Image& Rays(engine::SceneObject& parent, const Place& place, engine::Color color = palette::Gold);
/// A red dot that says there is something new.
engine::SceneObject& Dot(engine::SceneObject& parent, const Place& place = {TopRight, {-6, -6}});

struct BurstOptions {
    const char* icon = icon::Coin;
    int count = 10;
    float size = 44;
};

/// A group whose children are small icons heaped on its middle, for a component to scatter and fly.
engine::SceneObject& Burst(engine::SceneObject& parent, std::string name, const BurstOptions& options = {});

// Words

struct LabelOptions {
    float size = 28;
    engine::Color color = palette::White;
    engine::TextAlign align = engine::TextAlign::Center;
    bool wrap = false;
    bool outlined = true;
    const char* name = "Label";
};

/// It shrinks to fit its place. With no size given it is as wide as it needs, aligned about the place's point.
engine::Text& Label(engine::SceneObject& parent, std::string text, const Place& place = {},
                    const LabelOptions& options = {});
/// Large letters with a golden foot.
engine::Text& Title(engine::SceneObject& parent, std::string text, const Place& place, float size = 56);
/// A heading on a banner, which is the text's parent.
engine::Text& Ribbon(engine::SceneObject& parent, std::string text, const Place& place,
                     engine::Color color = palette::Action);

struct WorldLabelOptions {
    engine::Vec3 position;
    float size = 0.5f;  ///< Metres.
    engine::Color color = palette::White;
    engine::Vec2 box;  ///< Metres to shrink into; zero for no limit.
    bool faceCamera = false;
    const char* name = "Label";
};

/// Text in the world, read by a camera that looks along +z.
engine::Text& WorldLabel(engine::SceneObject& parent, std::string text, const WorldLabelOptions& options = {});

struct PillOptions {
    const char* icon = nullptr;
    std::string text = "0";
    engine::Color color = palette::Ink.WithAlpha(0.82f);
};

struct PillParts {
    engine::SceneObject& root;
    engine::Text& label;
    engine::Ref<engine::Image> icon;
};

/// A balance or a tag: a capsule with an icon over its left end.
PillParts Pill(engine::SceneObject& parent, std::string name, const Place& place, const PillOptions& options = {});

/// Dims its parent under a padlock and a line that says what opens it. The text's parent is the whole badge.
engine::Text& LockBadge(engine::SceneObject& parent, std::string requirement, float radius = 24);

// Controls

/// Raised by every button of the kit, before its own listeners: the game's click sound joins here.
inline engine::Event<> AnyButtonClicked;

struct ButtonOptions {
    std::string text;
    engine::Color color = palette::Action;
    const char* icon = nullptr;         ///< Before the text, or alone.
    std::string price;                  ///< Under the text, or alone.
    const char* currency = icon::Coin;  ///< Before the price.
    bool video = false;                 ///< A badge that says a video must be watched.
    float textSize = 0;                 ///< Zero suits the button's height.
};

struct ButtonParts {
    engine::SceneObject& root;
    engine::Button& button;
    engine::Event<>& onClick;
    engine::Image& image;
    // Those that were asked for.
    engine::Ref<engine::Text> label, price;
    engine::Ref<engine::Image> icon, currency;
    engine::Ref<engine::SceneObject> videoBadge;
};

/// A lipped button that sinks when pressed, and is grey while it is not interactable.
ButtonParts Button(engine::SceneObject& parent, std::string name, const Place& place, const ButtonOptions& options);
/// Makes a button of any interface object: a card, a tab, a line of text.
engine::Button& Tappable(engine::SceneObject& object);

engine::Toggle& Switch(engine::SceneObject& parent, std::string name, const Place& place, bool isOn = true);

struct BarParts {
    engine::SceneObject& root;
    engine::Slider& slider;  ///< Drives `fill` when it is given a value; or write the image's own `fill`.
    engine::Image& fill;
    engine::Text& label;  ///< Empty at first.
};

BarParts ProgressBar(engine::SceneObject& parent, std::string name, const Place& place,
                     engine::Color color = palette::Good);
/// A bar with a knob to drag.
engine::Slider& Slider(engine::SceneObject& parent, std::string name, const Place& place,
                       engine::Color color = palette::Sky);
engine::TextInput& TextField(engine::SceneObject& parent, std::string name, const Place& place,
                             std::string placeholder = {});

// Popups

/// A popup's ✕, inside the panel's corner.
inline constexpr Place ClosePlace{TopRight, {-14, -14}, {54, 58}};
/// How far in from either side a title ribbon stops, to leave the ✕'s corner clear of its tails.
inline constexpr float CloseCorner = 80;

struct PopupOptions {
    std::string title;
    engine::Vec2 size{440, 520};
    engine::Color titleColor = palette::Action;
    bool closeButton = true;
    /// A tap on the dimmed screen around the panel counts as one on Close. Only for popups whose closing loses
    /// nothing (a setting, a list, a page to read), never for a reward or a purchase.
    bool closesOnBackdrop = false;
};

struct PopupParts {
    engine::SceneObject& root;
    engine::Image& backdrop;     ///< Child 0.
    engine::SceneObject& panel;  ///< Child 1; its top 56 units lie under the title.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> close;  ///< Named "Close", and wired to nothing yet.
};

/// A panel over a dimmed screen that takes every tap. It starts switched off.
PopupParts Popup(engine::SceneObject& parent, std::string name, const PopupOptions& options = {});

}  // namespace kit
