/*
 * Creates the texts of the interface and the small pieces built around them: titles, ribbons,
 * pills and lock badges. AddText gives the shared look, Label adds the fitting and outline rules
 * for canvases, and the other canvas texts are Labels on a background or with some fields changed
 * afterwards. WorldLabel calls AddText directly and sets its own rules.
 */
#include "content/kit/Interface.h"

using namespace engine;

namespace kit {
namespace {

constexpr float SmallestText = 14;
constexpr Color CoolFoot = Color::Hex(0xE2E9FF);

Text& AddText(SceneObject& object, std::string words, float size, Color color) {
    // Installed before the words are set, so that emoji inside them find the drawn icons.
    InstallIcons();
    Text& text = object.Add<Text>();
    text.text = std::move(words);
    text.fontSize = size;
    text.color = color;
    text.outlineColor = palette::Ink;
    text.shade = CoolFoot;
    return text;
}

}  // namespace

// The outline follows the size within limits: size 20 gives 0.065 + 0.05 = 0.115, sizes of 15 and
// less give 0.13, and from 67 up it stays at 0.08.
Text& Label(SceneObject& parent, std::string text, const Place& place, const LabelOptions& options) {
    Text& label = AddText(Group(parent, options.name, place), std::move(text), options.size, options.color);
    label.align = options.align;
    label.wrap = options.wrap;
    // The smallest share of its size that the text may shrink to: 14 / 28 = 0.5. Text set below 14
    // gets 1 and does not shrink.
    label.minFit = std::min(SmallestText / options.size, 1.0f);
    // Small letters need a stouter outline than large ones to look alike.
    label.outline = options.outlined ? Clamp(0.065f + 1 / options.size, 0.08f, 0.13f) : 0;
    if (!options.outlined) label.shadow = 0;
    return label;
}

Text& Title(SceneObject& parent, std::string text, const Place& place, float size) {
    Text& title = Label(parent, std::move(text), place, {.size = size, .name = "Title"});
    title.shade = palette::Gold;
    title.outline = 0.1f;
    title.shadow = 0.08f;
    return title;
}

Text& Ribbon(SceneObject& parent, std::string text, const Place& place, Color color) {
    SceneObject& banner = Stretched(parent, "Ribbon", place.OrSized({380, 84}), RibbonSprite(color)).Object();
    return Label(banner, std::move(text), Inset(44, 24, 44, 8), {.size = 38, .name = "Title"});
}

Text& WorldLabel(SceneObject& parent, std::string text, const WorldLabelOptions& options) {
    SceneObject& object = parent.AddChild(options.name, options.position).SetLayer(parent.Layer());
    // A label without a box gets no UiRect at all.
    if (options.box != Vec2()) object.Add<UiRect>().size = options.box;
    Text& label = AddText(object, std::move(text), options.size, options.color);
    label.faceCamera = options.faceCamera;
    label.minFit = 0.2f;
    return label;
}

PillParts Pill(SceneObject& parent, std::string name, const Place& place, const PillOptions& options) {
    const Place sized = place.OrSized({140, 42});
    // On a stretching axis size.y is a margin, often zero or negative, so the proportions below
    // fall back to 42.
    const float height = sized.size.y > 0 ? sized.size.y : 42;
    SceneObject& root =
        Stretched(parent, std::move(name), sized, PanelSprite(options.color, height / 2, Finish::Sunken)).Object();

    // The words may reach under the icon's rim and near the end's curve, so that four figures keep the full size.
    const float indent = options.icon ? height * 0.92f : height * 0.3f;
    Text& label = Label(root, options.text, Inset(indent, 0, height * (options.icon ? 0.2f : 0.3f), 0),
                        {.size = std::max(height * 0.64f, SmallestText)});
    // Without an icon the picture stays unset in the result, so callers must check it. Leaving
    // here also keeps a null icon from the string comparisons below.
    if (!options.icon) return {root, label};
    Image& picture = Icon(root, options.icon, {Left, {height * 0.36f, 0}, Vec2(height * 1.22f)});
    // Money keeps its colour on a button that greys out: only the price says it cannot be paid yet.
    picture.keepsColour = std::string_view(options.icon) == icon::Coin || std::string_view(options.icon) == icon::Gem;
    return {root, label, picture};
}

Text& LockBadge(SceneObject& parent, std::string requirement, float radius) {
    // White, so that the tint alone sets the colour and transparency of the veil.
    const Sprite veil = PanelSprite(palette::White, radius, Finish::Flat);
    SceneObject& badge = Stretched(parent, "Lock", Inset(), veil, palette::Ink.WithAlpha(0.68f)).Object();
    // The lock moves up 14 to make room for words. This must read the requirement before the next
    // line moves it away.
    Icon(badge, icon::Lock, {Center, {0, requirement.empty() ? 0 : 14}, {48, 48}});
    return Label(badge, std::move(requirement), {AlongMiddle, {0, -27}, {-14, 30}}, {.size = 20, .wrap = true});
}

}  // namespace kit
