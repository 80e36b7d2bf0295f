/*
 * Builds the kit's controls out of sprites, labels and icons, and hands the pieces to engine
 * widgets that bring them to life. Each builder settles a size, creates a root object under the
 * parent, adds the widget and then points the widget's fields at the child objects. Larger
 * controls reuse smaller ones: Slider borrows the fill of a ProgressBar, and Popup closes through
 * a Button. Buttons and switches also raise AnyButtonClicked, which AddClicking wires up.
 */
#include "content/kit/Interface.h"

using namespace engine;

namespace kit {
namespace {

// Use this instead of a plain Add wherever a tap should count as a button click for the whole kit.
template <std::derived_from<engine::Button> T>
T& AddClicking(SceneObject& object) {
    T& button = object.Add<T>();
    button.onClick.Wire([] { AnyButtonClicked.Raise(); });
    return button;
}

/// A label that stays centred together with the icon beside it, however long its text gets.
Text& RowLabel(SceneObject& row, std::string text, const char* name, float size, float widest) {
    // On a narrow button the width left for text can turn out negative, so it is raised to 0. The
    // row must already have a LayoutGroup.
    Text& label = Label(row, std::move(text), {.size = {widest > 0 ? widest : 0, 0}}, {.size = size, .name = name});
    row.Get<LayoutGroup>()->hugsTexts = true;
    return label;
}

// The corner radius is half the height, so `place` needs an explicit square size to give a disc.
Image& Knob(SceneObject& parent, const Place& place) {
    return Stretched(parent, "Knob", place, PanelSprite(Color::Hex(0xF0F4FF), place.size.y / 2, Finish::Card));
}

}  // namespace

// Everything inside is scaled from the height, so one recipe serves all sizes. Parts that the
// options don't ask for stay unset in the result; check them before use.
ButtonParts Button(SceneObject& parent, std::string name, const Place& place, const ButtonOptions& options) {
    const bool hasText = !options.text.empty(), hasPrice = !options.price.empty();
    const Place sized = place.OrSized(hasText || hasPrice ? Vec2(220, hasText && hasPrice ? 92 : 76) : Vec2(64, 68));
    // A stretched place can have a height of 0 or less, which is no use for proportions; 76 stands
    // in for it.
    const float height = sized.size.y > 0 ? sized.size.y : 76;
    const float radius = height < 64 ? 15 : height < 90 ? 20 : 26;

    Image& image = Stretched(parent, std::move(name), sized, ButtonSprite(options.color, radius));
    SceneObject& root = image.Object();
    engine::Button& button = Tappable(root);
    button.pressedSprite = ButtonSprite(options.color, radius, true);
    // Sinks by 5 of the lip's 7 units, in step with the pressed sprite's thinner lip.
    button.sinkDepth = ButtonLip - 2;
    ButtonParts parts{root, button, button.onClick, image};

    // The face holds a caption, a price, or the one above the other.
    const float faceHeight = height - ButtonLip, faceMiddle = ButtonLip / 2 + 1;
    // An icon above a price counts as two lines even without text. At a height of 92 the face is
    // 85 high and its middle 4.5 up: the text size is 27.2, the caption sits at about 20.7 and the
    // price at about -11.7.
    const bool twoLines = hasPrice && (hasText || options.icon);
    const float usualSize = twoLines ? faceHeight * 0.32f : faceHeight * 0.5f;
    const float size = options.textSize > 0 ? options.textSize : usualSize;
    const float spread = twoLines ? faceHeight * 0.19f : 0;
    // Leaves three quarters of the corner radius free on either side: a 220 wide button with
    // radius 26 has 181 for its contents.
    const float width = root.Get<UiRect>()->Width() - 2 * radius * 0.75f;

    if (hasText || options.icon) {
        // Beside text or above a price the icon follows the text size; alone it fills 68% of the
        // face.
        const float iconSize = !options.icon ? 0 : hasText || twoLines ? size * 1.2f : faceHeight * 0.68f;
        const Place line{
            AlongMiddle, {0, faceMiddle + spread}, {-1.5f * radius, faceHeight * (twoLines ? 0.45f : 0.75f)}};
        if (options.icon) {
            SceneObject& row = Row(root, "Caption", line, size * 0.2f);
            parts.icon = Icon(row, options.icon, {.size = Vec2(iconSize)});
            if (hasText) parts.label = RowLabel(row, options.text, "Label", size, width - iconSize - size * 0.2f);
        } else {
            parts.label = Label(root, options.text, line, {.size = size});
        }
    }
    if (hasPrice) {
        SceneObject& row = Row(root, "PriceRow", {Center, {0, faceMiddle - spread}}, size * 0.16f);
        if (options.currency) {
            parts.currency = Icon(row, options.currency, {.size = Vec2(size * 1.1f)});
            parts.currency->keepsColour = true;  // Money stays gold on a price that cannot be paid yet.
        }
        // 1.26 is the currency icon's 1.1 plus the gap of 0.16. The room is set aside even when
        // there is no currency.
        parts.price = RowLabel(row, options.price, "Price", size, width - size * 1.26f);
    }
    if (options.video) {
        parts.videoBadge = Icon(root, icon::Video, {TopLeft, {12, -5}, {44, 44}}).Object();
        parts.videoBadge->SetLocalAngles({0, 0, 10}).SetName("Video");
    }
    return parts;
}

engine::Button& Tappable(SceneObject& object) {
    return AddClicking<engine::Button>(object);
}

// Both looks are built at once and the toggle is given the pair, so nothing has to be redrawn when
// it flips.
Toggle& Switch(SceneObject& parent, std::string name, const Place& place, bool isOn) {
    const Place sized = place.OrSized({104, 50});
    const float height = sized.size.y, radius = height / 2;
    SceneObject& root =
        Stretched(parent, std::move(name), sized, PanelSprite(palette::Ink, radius, Finish::Sunken)).Object();

    const auto addLook = [&](bool on) -> SceneObject& {
        const Sprite track = on ? PanelSprite(palette::Good, radius - 3, Finish::Glossy)
                                : PanelSprite(palette::Muted.Darker(0.3f), radius - 3, Finish::Flat);
        SceneObject& look = Stretched(root, on ? "On" : "Off", Inset(3), track).Object();
        // Mirrors the layout: the knob sits at the right end when on and at the left when off,
        // with the word on the opposite side.
        const float side = on ? 1 : -1;
        Label(look, on ? "ON" : "OFF", {Center, {-side * (radius - 5), 0}}, {.size = height * 0.38f});
        Knob(look, {on ? Right : Left, {-side * (radius - 3), 0}, Vec2(height)});
        // Exactly one look starts out visible, the one that matches `isOn`.
        return look.SetActive(on == isOn);
    };
    Toggle& toggle = AddClicking<Toggle>(root);
    toggle.isOn = isOn;
    toggle.sinkDepth = 1;
    toggle.onLook = addLook(true);
    toggle.offLook = addLook(false);
    return toggle;
}

BarParts ProgressBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    const Place sized = place.OrSized({240, 30});
    const float height = sized.size.y > 0 ? sized.size.y : 30, rim = height < 20 ? 2 : 3;
    SceneObject& root =
        Stretched(parent, std::move(name), sized, PanelSprite(palette::Ink, height / 2, Finish::Sunken)).Object();
    // The fill's radius is smaller by the rim, so both curves stay parallel: 15 outside and 12
    // inside at a height of 30.
    Image& fill = Stretched(root, "Fill", Inset(rim), PanelSprite(color, height / 2 - rim, Finish::Glossy));

    // Switched off, it takes values from the game but lets taps through to whatever it lies on.
    engine::Slider& slider = root.Add<engine::Slider>();
    slider.SetEnabled(false);
    slider.fillImage = fill;
    slider.SetValue(0);
    // Text never gets smaller than 14, which takes effect on bars less than about 21 high. The
    // negative insets let the label reach beyond such a thin bar.
    return {root, slider, fill, Label(root, "", Inset(6, -4, 6, -4), {.size = std::max(height * 0.68f, 14.0f)})};
}

// Two sliders are involved. The one inside the bar stays switched off, and the one on the root
// takes the input and moves the same fill.
engine::Slider& Slider(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& root = Group(parent, std::move(name), place.OrSized({260, 52}));
    engine::Slider& slider = root.Add<engine::Slider>();
    const BarParts bar = ProgressBar(root, "Bar", {AlongMiddle, {}, {-24, 24}}, color);
    slider.fillImage = bar.fill;
    // The track is inset by 20 at each end, about half the knob's width of 42, to leave room for
    // the knob at both ends of its travel.
    slider.handle = Knob(Group(root, "Track", Inset(20, 0, 20, 0)), {Left, {}, {42, 42}}).Get<UiRect>();
    return slider;
}

TextInput& TextField(SceneObject& parent, std::string name, const Place& place, std::string placeholder) {
    SceneObject& root =
        Panel(parent, std::move(name), place.OrSized({280, 52}), {palette::Ink, 14, Finish::Sunken}).Object();
    // Shared by the placeholder and the typed text, so that both start at the same spot.
    const Place line = Inset(16, 0, 20, 0);
    TextInput& input = root.Add<TextInput>();
    input.placeholder =
        Label(root, std::move(placeholder), line, {.size = 26, .color = palette::Muted, .align = TextAlign::Left})
            .Object();
    input.label = Label(root, "", line, {.size = 26, .align = TextAlign::Left});
    // Caret and selection are children of the label, so their positions are relative to the text.
    // Both start hidden.
    input.caret =
        Stretched(input.label->Object(), "Caret", {.size = {3, 28}}, {}, palette::Gold).Object().SetActive(false);
    input.selection = Stretched(input.label->Object(), "Selection", {.size = {0, 32}},
                                PanelSprite(palette::White, 6, Finish::Flat), palette::Sky.WithAlpha(0.45f))
                          .Object()
                          .SetActive(false);
    return input;
}

// Comes back inactive, and nothing here hides it again: the caller shows it and wires `close` to
// whatever should dismiss it.
PopupParts Popup(SceneObject& parent, std::string name, const PopupOptions& options) {
    SceneObject& root = Group(parent, std::move(name)).SetActive(false);
    Image& backdrop = Stretched(root, "Backdrop", Inset(), {}, Color::Hex(0x0A0C3C, 0.8f));
    backdrop.blocksPointer = true;

    SceneObject& panel = Panel(root, "Panel", {.size = options.size}, {.radius = 34}).Object();
    Stretched(panel, "Light", Inset(10), GlowSprite(), palette::Sky.WithAlpha(0.25f));
    PopupParts parts{root, backdrop, panel};
    if (!options.title.empty()) {
        // Keeps the close button's corner free on both sides, not just its own, so the ribbon
        // stays centred.
        const float width = options.size.x - (options.closeButton ? 2 * CloseCorner : 20);
        parts.title = Ribbon(panel, options.title, {Top, {0, -8}, {width, 84}}, options.titleColor);
    }
    if (options.closeButton)
        parts.close = Button(panel, "Close", ClosePlace, {.color = palette::Bad, .icon = icon::Close}).button;
    // Without a close button there is nothing to forward to, so `closesOnBackdrop` then has no
    // effect.
    if (options.closesOnBackdrop && parts.close) {
        // A plain button, since Close already makes the click's sound.
        engine::Button& outside = backdrop.Object().Add<engine::Button>();
        outside.sinkDepth = 0;
        // Raises Close's own signal, so handlers that the caller wires to Close later also run for
        // a tap outside. The lambda copies `close` because `parts` is local to this function.
        outside.onClick.Wire([close = parts.close] { close->onClick.Raise(); });
    }
    return parts;
}

}  // namespace kit
