/*
 * Draws the sprites of the interface in code: panels, buttons, ribbons, icons and light effects.
 * Each drawing is a stack of figures filled from back to front, in coordinates centred on the
 * middle with y upwards, so the order of the fills decides what shows. Sprites that depend on a
 * colour or shape are kept in maps by their parameters, and the fixed ones in function statics, so
 * a repeated request reuses the first result. The icons take the place of emoji, and InstallIcons
 * must have run before an emoji is looked up.
 */
#include "content/kit/Skins.h"

#include "content/kit/IconStyle.h"
#include "content/kit/Palette.h"
#include "engine/ui/Drawing.h"

using namespace engine;

namespace kit {

// Brightens by a power below 1, which lifts the middle tones and leaves channels of 0 and 1 where
// they are; a slight Lighter follows. Blue gets half the lift, so highlights turn warmer: with by
// 0.5, a red of 0.25 becomes 0.5 but a blue of 0.25 only about 0.35. Keep by under 1.
Color Lit(Color c, float by) {
    return Color{std::pow(c.r, 1 - by), std::pow(c.g, 1 - by), std::pow(c.b, 1 - by / 2), c.a}.Lighter(by / 4);
}
// The counterpart of Lit, with a power above 1. Weak channels fall faster than strong ones, so the
// shade grows richer and not just greyer: with by 1, a channel of 0.5 drops to 0.25 before Darker.
// Here by may exceed 1.
Color Deep(Color c, float by) {
    return Color{std::pow(c.r, 1 + by), std::pow(c.g, 1 + by), std::pow(c.b, 1 + by), c.a}.Darker(by / 4);
}

Drawing Rimmed(std::initializer_list<Figure> figures, Color top, Color bottom) {
    Drawing drawing({72, 72});
    for (const Figure& figure : figures) {
        drawing.Fill(figure, {.color = palette::Ink, .grow = 4})
            .Fill(figure, {.color = palette::Ink, .grow = 4, .offset = {0, -2.5f}});
    }
    for (const Figure& figure : figures) drawing.Fill(figure, {top, bottom});
    return drawing;
}

namespace {

constexpr float Border = 3;
constexpr Color Shadow = palette::Ink.WithAlpha(0.4f);

/// A box with its sides moved in.
Figure Inner(Vec2 half, float radius, float side, float bottom, float top) {
    // The corner radius shrinks by the side inset so that nested boxes keep parallel corners. An
    // inset larger than the radius gives square corners, not a negative radius.
    return Figure::Box({{side - half.x, bottom - half.y}, {half.x - side, half.y - top}},
                       std::max(radius - side, 0.0f));
}

Sprite DrawPanel(Color color, float radius, Finish finish) {
    // The tile is just large enough for its corners plus a strip of 4 in the middle, which is what
    // stretches. Radius 20 gives half 22 and borders of 20; radii under 4 are sized as 4.
    const Vec2 half(std::max(radius, 4.0f) + 2);
    const auto inner = [&](float side, float bottom, float top) { return Inner(half, radius, side, bottom, top); };
    const Figure whole = inner(0, 0, 0), inside = inner(Border, Border, Border);

    Drawing drawing(half * 2.0f, finish == Finish::Raised ? 14 : finish == Finish::Card ? 7 : 3);
    switch (finish) {
        case Finish::Raised:
            // The face is inset more at the bottom than at the top, so the shaded layer under it
            // shows 3 at the sides, 4 above and 6 below, like a thick lower edge.
            drawing.Fill(whole, {.color = Shadow, .blur = 7, .offset = {0, -6}})
                .Fill(whole, {palette::Ink})
                .Fill(inner(4, 4, 4), {Lit(color, 0.45f), Deep(color, 0.3f)})
                .Fill(inner(7, 10, 8), {Lit(color, 0.12f), Deep(color, 0.04f)});
            break;
        case Finish::Card:
            // The face has the same side inset as the layer under it, so that layer shows only as
            // a light line above and a dark one below.
            drawing.Fill(whole, {.color = Shadow, .blur = 2.5f, .offset = {0, -3}})
                .Fill(whole, {palette::Ink})
                .Fill(inside, {Lit(color, 0.5f), Deep(color, 0.45f)})
                .Fill(inner(Border, Border + 4, Border + 3), {Lit(color, 0.14f), color});
            break;
        case Finish::Sunken:
            // The gleam peeks out 2 below the panel once the panel's own area is erased. The hole
            // is erased again before the colour goes in, so that a translucent colour shows what
            // is behind the panel and not the dark layer. Growing the last fill by 0.25 closes the
            // seam around it.
            drawing.Fill(whole, {.color = Gleam(0.22f), .offset = {0, -2}})
                .Fill(whole, {.erase = true})
                .Fill(whole, {Deep(color, 0.3f)})
                .Fill(inner(1.5f, 0, 4), {.erase = true})
                .Fill(inner(1.5f, 0, 4), {.color = color, .grow = 0.25f});
            break;
        case Finish::Glossy:
            // A bottom inset of half.y + 1 starts the gleam 1 above the middle, so it covers the
            // upper half only.
            drawing.Fill(whole, {Lit(color, 0.3f), Deep(color, 0.35f)})
                .Fill(inner(radius * 0.4f, half.y + 1, radius * 0.22f), {Gleam(0.5f), Gleam(0.15f)});
            break;
        case Finish::Flat: drawing.Fill(whole, {color}); break;
        case Finish::Frame:
            // The erase must come last, as it cuts through both fills and leaves a band 5 wide
            // with an ink line outside.
            drawing.Fill(whole, {.color = palette::Ink, .grow = 2.5f})
                .Fill(whole, {Lit(color, 0.4f), color})
                .Fill(inner(5, 5, 5), {.erase = true});
            break;
    }
    return drawing.Finish(SpriteBorders::All(half.x - 2));
}

Sprite DrawButton(Color color, float radius, bool pressed) {
    const Vec2 half(radius + 8, radius + ButtonLip / 2 + 8);
    // Pressing moves the face down and leaves the bottom edge in place. What the top inset gains
    // the lip loses, so top + lip stays 2 * Border + ButtonLip and the face keeps its height; a
    // lip of 2 remains visible when pressed.
    const float sunk = pressed ? ButtonLip - 2 : 0, lip = Border + ButtonLip - sunk, top = Border + sunk;
    const auto inner = [&](float side, float bottom, float fromTop) {
        return Inner(half, radius, side, bottom, fromTop);
    };
    const Vec2 glint(radius * 0.62f - half.x, half.y - sunk - radius * 0.62f);

    // From back to front: shadow, ink, lip, bright edge, face, gleam and glint. The gleam's lower
    // edge lies at ButtonLip / 2 - sunk above the middle, which is the centre line of the face in
    // both states.
    return Drawing(half * 2.0f, 8)
        .Fill(inner(0, 0, sunk), {.color = Shadow, .blur = 3, .offset = {0, pressed ? -1 : -4}})
        .Fill(inner(0, 0, sunk), {palette::Ink})
        .Fill(inner(Border, Border, top), {Deep(color, 0.9f)})
        .Fill(inner(Border, lip, top), {Lit(color, 0.75f), Lit(color, 0.15f)})
        .Fill(inner(Border + 1.5f, lip + 2, top + 2.5f), {Lit(color, 0.18f), Deep(color, 0.24f)})
        .Fill(inner(Border + 4, half.y + ButtonLip / 2 - sunk, top + 4.5f), {Gleam(0.3f), Gleam(0.12f)})
        .Fill(Figure::Stroke({glint + Vec2(-1, -2), glint + Vec2(2, 1)}, 4.5f), {Gleam(0.9f)})
        .Finish({radius + 4, radius + ButtonLip, radius + 4, radius});
}

Sprite DrawRibbon(Color color) {
    Drawing drawing({140, 84}, 8);
    for (const float side : {-1.0f, 1.0f}) {
        // Takes corners drawn for the right-hand tail and flips them in x for the left one. The
        // vector comes by value because it is changed in place.
        const auto mirrored = [&](std::vector<Vec2> corners, float rounding) {
            for (Vec2& corner : corners) corner.x *= side;
            return Figure::Polygon(std::move(corners), rounding);
        };
        const Figure tail = mirrored({{26, 18}, {64, 18}, {53, -9}, {64, -36}, {26, -36}}, 2);
        drawing.Fill(tail, {.color = Shadow, .grow = Border, .blur = 3, .offset = {0, -4}})
            .Fill(tail, {.color = palette::Ink, .grow = Border + 0.5f})
            .Fill(tail, {Deep(color, 0.35f), Deep(color, 0.75f)})
            .Fill(mirrored({{25, -24}, {41, -24}, {25, -37}}, 0), {Deep(color, 1.8f)});
    }
    const Figure band = Figure::Box({{-42, -25}, {42, 38}}, 9);
    // The band goes over both tails and hides their inner ends. Borders of 54 on a width of 140
    // leave 32 in the middle to stretch, so tails and band ends keep their shape on a wide ribbon.
    return drawing.Fill(band, {.color = Shadow, .grow = 2, .blur = 3, .offset = {0, -5}})
        .Fill(band, {.color = palette::Ink, .grow = Border + 0.5f})
        .Fill(band, {Lit(color, 0.75f), Deep(color, 0.8f)})
        .Fill(Figure::Box({{-42, -20}, {42, 35}}, 8), {Lit(color, 0.3f), Deep(color, 0.16f)})
        .Fill(Figure::Box({{-37, 9}, {37, 32}}, 5), {Gleam(0.28f), Gleam(0.1f)})
        .Finish({.left = 54, .right = 54});
}

Drawing Sign(std::initializer_list<Figure> figures) {
    return Rimmed(figures, palette::White, Color::Hex(0xE2E9FF));
}

Drawing Coin() {
    // One above the centre, to balance the thicker rim below: the disc with its rim reaches from
    // -35.5 to 35 in a drawing that ends at 36 either way.
    const Vec2 middle(0, 1);
    const Color gold = palette::Gold, dark = Deep(palette::Action, 0.55f);
    const Figure star = Figure::Star(middle, 5, 12.5f, 6, 2.5f);
    // The inner disc is smaller than the dark one and sits 1.2 lower, so 2.7 of dark shows above
    // it and 0.3 below, which makes the middle look sunk.
    return Rimmed({Figure::Disc(middle, 30)}, Lit(gold, 0.7f), palette::Action)
        .Fill(Figure::Disc(middle, 22.5f), {dark})
        .Fill(Figure::Disc(middle - Vec2(0, 1.2f), 21), {Deep(palette::Action, 0.15f), gold})
        .Fill(star, {.color = dark, .offset = {0, -2}})
        .Fill(star, {Color::Hex(0xFFFBD0), Lit(gold, 0.5f)})
        .Fill(Figure::Stroke({{-21.5f, 16}, {-17, 21}, {-12, 24.5f}}, 3.5f), {Gleam(0.9f)});
}

Drawing Gem() {
    // The facets share these corners, so moving one point keeps them joined. The upper left facet
    // has no fill of its own and shows the face from Rimmed.
    const Vec2 tip(0, -27), left(-30, 8), right(30, 8), topLeft(-17, 26), topRight(17, 26), a(-12, 8), b(12, 8);
    const Color gem = palette::Gem;
    return Rimmed({Figure::Polygon({tip, left, topLeft, topRight, right}, 1.5f)}, Lit(gem, 0.45f), gem)
        .Fill(Figure::Polygon({tip, left, a}, 0.7f), {Deep(gem, 0.3f)})
        .Fill(Figure::Polygon({tip, right, b}, 0.7f), {Deep(gem, 0.9f)})
        .Fill(Figure::Polygon({tip, a, b}), {Lit(gem, 0.2f), gem})
        .Fill(Figure::Polygon({a, {0, 27}, b}), {Lit(gem, 0.85f), Lit(gem, 0.65f)})
        .Fill(Figure::Polygon({b, topRight, right}, 0.7f), {gem})
        .Fill(Figure::Star({-16, 16}, 4, 9, 2.2f), {palette::White});
}

Drawing Energy() {
    const Figure bolt = Figure::Polygon({{8, 29}, {-19, -3}, {-3, -3}, {-8, -27}, {19, 7}, {3, 7}}, 2.5f);
    return Rimmed({bolt}, Color::Hex(0xFFF69A), palette::Action);
}

Drawing Video() {
    const Figure play = Figure::Polygon({{-6, 10}, {11, 1}, {-6, -8}}, 3);
    Drawing drawing = Rimmed({Figure::Box({{-31, -23}, {31, 25}}, 10)}, palette::White, palette::Pale);
    // Three film holes down each side, 12 apart around y = 1, the middle of a box that runs from
    // -23 to 25.
    for (const float x : {-23.5f, 23.5f}) {
        for (const float y : {-11, 1, 13})
            drawing.Fill(Figure::Box({{x - 3, y - 3.5f}, {x + 3, y + 3.5f}}, 2), {palette::Ink});
    }
    return drawing.Fill(play, {palette::Bad, Deep(palette::Bad, 0.4f)});
}

Drawing Lock() {
    // The shackle goes up from (13, 0), over a half circle of radius 13 around (0, 14) in steps of
    // 15 degrees, and down to (-13, 0).
    std::vector<Vec2> shackle{{13, 0}};
    for (int step = 0; step <= 12; ++step)
        shackle.push_back(Vec2(0, 14) + 13.0f * Vec2(std::cos(Pi * step / 12), std::sin(Pi * step / 12)));
    shackle.emplace_back(-13, 0);
    const Figure body = Figure::Box({{-24, -28}, {24, 8}}, 8);
    // Rimmed joins shackle and body without a line, so the body is inked and filled once more to
    // stand in front of the shackle's feet.
    return Rimmed({Figure::Stroke(shackle, 8), body}, palette::White, palette::Muted)
        .Fill(body, {.color = palette::Ink, .grow = 3})
        .Fill(body, {Lit(palette::Gold, 0.5f), Deep(palette::Action, 0.2f)})
        .Fill(Figure::Disc({0, -6}, 5.5f), {palette::Ink})
        .Fill(Figure::Stroke({{0, -6}, {0, -17}}, 5), {palette::Ink});
}

Drawing Star() {
    return Rimmed({Figure::Star({0, -1}, 5, 28, 14, 4)}, Lit(palette::Gold, 0.7f), Deep(palette::Action, 0.2f))
        .Fill(Figure::Star({0, 0}, 5, 17, 8.5f, 3), {Gleam(0.55f), Gleam(0.1f)});
}

Drawing Gear() {
    const auto teeth = [](float eighths) {
        // A stroke runs through the centre and makes two opposite teeth, so four of them, 45
        // degrees apart, give eight.
        const Vec2 tip = 23.0f * Vec2(std::cos(Pi * eighths / 4), std::sin(Pi * eighths / 4));
        return Figure::Stroke({-tip, tip}, 12);
    };
    return Sign({Figure::Disc({}, 21), teeth(0), teeth(1), teeth(2), teeth(3)})
        .Fill(Figure::Disc({}, 9), {palette::Ink});
}

Drawing Gate() {
    const Figure pane = Figure::Box({{-19, -22}, {19, 18}}, 3);
    return Sign({Figure::Stroke({{-25, -25}, {-25, 24}, {25, 24}, {25, -25}}, 10), pane})
        .Fill(pane, {.color = palette::Ink, .grow = 2})
        .Fill(pane, {Lit(palette::Good, 0.4f), palette::Good})
        .Fill(Figure::Stroke({{-10, -2}, {10, -2}}, 8), {palette::White})
        .Fill(Figure::Stroke({{0, -12}, {0, 8}}, 8), {palette::White});
}

Drawing Sound() {
    return Sign({Figure::Polygon({{-28, -8}, {-28, 10}, {-17, 10}, {-2, 23}, {-2, -21}, {-17, -8}}, 3),
                 Figure::Stroke({{11, 10}, {14, 1}, {11, -8}}, 6),
                 Figure::Stroke({{22, 19}, {27, 8}, {27, -6}, {22, -17}}, 6)});
}

Drawing Music() {
    return Sign({Figure::Disc({-17, -18}, 10), Figure::Disc({15, -13}, 10), Figure::Stroke({{-10, -16}, {-10, 20}}, 7),
                 Figure::Stroke({{22, -11}, {22, 25}}, 7), Figure::Stroke({{-8, 19}, {20, 24}}, 11)});
}

Drawing Haptics() {
    const auto buzz = [](float side) {
        return Figure::Stroke({{24 * side, 14}, {29 * side, 5}, {24 * side, -4}, {29 * side, -13}}, 5);
    };
    return Sign({Figure::Box({{-15, -26}, {15, 28}}, 7), buzz(-1), buzz(1)})
        .Fill(Figure::Box({{-10, -17}, {10, 22}}, 3), {palette::Sky, palette::Card});
}

/// Looks a sprite up, drawing it the first time.
template <class Key>
Sprite Kept(std::map<Key, Sprite>& sprites, const Key& key, auto draw) {
    // The lookup adds an empty sprite for a new key, and an empty one is what triggers the
    // drawing. Entries are never removed, so a colour or radius that changes continuously would
    // add a sprite for each value it passes through.
    Sprite& sprite = sprites[key];
    if (!sprite) sprite = draw();
    return sprite;
}

}  // namespace

void InstallIcons() {
    // The static makes the work happen on the first call; later calls, which come with each text
    // and emoji, only pass the check.
    [[maybe_unused]] static const bool installed = [] {
        const std::pair<const char*, Drawing> icons[] = {
            {icon::Coin, Coin()},
            {icon::Gem, Gem()},
            {icon::Energy, Energy()},
            {icon::Video, Video()},
            {icon::Lock, Lock()},
            {icon::Star, Star()},
            {icon::Gear, Gear()},
            {icon::Gate, Gate()},
            {icon::Sound, Sound()},
            {icon::Music, Music()},
            {icon::Haptics, Haptics()},
            {icon::Check,
             Rimmed({Figure::Stroke({{-22, 1}, {-7, -15}, {22, 18}}, 16)}, Lit(palette::Good, 0.5f), palette::Good)},
            {icon::Close,
             Sign({Figure::Stroke({{-17, -16}, {17, 18}}, 16), Figure::Stroke({{-17, 18}, {17, -16}}, 16)})},
            {icon::Plus, Sign({Figure::Stroke({{-20, 1}, {20, 1}}, 17), Figure::Stroke({{0, -19}, {0, 21}}, 17)})},
            {icon::Play, Sign({Figure::Polygon({{-14, 21}, {21, 1}, {-14, -19}}, 6)})},
            {icon::Back, Sign({Figure::Polygon({{14, 21}, {-21, 1}, {14, -19}}, 6)})},
            {icon::Pencil, Rimmed({Figure::Polygon({{-20, -22}, {-16, -6}, {12, 22}, {22, 12}, {-6, -16}}, 3)},
                                  palette::Gold, palette::Action)},
            {icon::Up, Rimmed({Figure::Polygon({{0, 27}, {23, 1}, {9, 1}, {9, -24}, {-9, -24}, {-9, 1}, {-23, 1}}, 4)},
                              Lit(palette::Good, 0.6f), palette::Good)},
        };
        for (const auto& [emoji, drawing] : icons) ReplaceEmoji(emoji, drawing.Finish());
        return true;
    }();
}

Sprite Emoji(std::string_view emoji) {
    InstallIcons();
    return EmojiSprite(emoji);
}

Sprite PanelSprite(Color color, float radius, Finish finish) {
    static std::map<std::tuple<uint32_t, float, Finish>, Sprite> sprites;
    // The key holds the packed colour, so colours that pack to the same value share one sprite.
    return Kept(sprites, {color.Pack(), radius, finish}, [&] { return DrawPanel(color, radius, finish); });
}

Sprite ButtonSprite(Color color, float radius, bool pressed) {
    static std::map<std::tuple<uint32_t, float, bool>, Sprite> sprites;
    return Kept(sprites, {color.Pack(), radius, pressed}, [&] { return DrawButton(color, radius, pressed); });
}

Sprite RibbonSprite(Color color) {
    static std::map<uint32_t, Sprite> sprites;
    return Kept(sprites, color.Pack(), [&] { return DrawRibbon(color); });
}

Sprite RaysSprite() {
    static const Sprite sprite = [] {
        constexpr int RayCount = 12;
        constexpr float Radius = 96;
        const auto tip = [](float ray) {
            return Radius * Vec2(std::cos(2 * Pi * ray / RayCount), std::sin(2 * Pi * ray / RayCount));
        };
        Drawing drawing(Vec2(2 * Radius));
        // Rays start 30 degrees apart and are half a step, 15 degrees, wide, so light and gap are
        // equal.
        for (float ray = 0; ray < RayCount; ++ray)
            drawing.Fill(Figure::Polygon({{}, tip(ray), tip(ray + 0.5f)}), {.rim = palette::Clear, .blur = 0.6f});
        return drawing.Fill(Figure::Disc({}, 24), {.color = Gleam(0.8f), .blur = 30}).Finish();
    }();
    return sprite;
}

Sprite GlowSprite() {
    static const Sprite sprite = Drawing({64, 64}).Fill(Figure::Disc({}, 32), {.rim = palette::Clear}).Finish();
    return sprite;
}

Sprite FadeSprite() {
    // The box overshoots the 4 by 128 drawing at the sides and the top, which keeps its soft edges
    // out of the sprite. White lets the Image's tint choose the colour.
    static const Sprite sprite =
        Drawing({4, 128}).Fill(Figure::Box({{-8, -64}, {8, 65}}), {palette::White, palette::Clear}).Finish();
    return sprite;
}

Sprite RingSprite() {
    // Erasing the inner disc leaves a ring 13 wide, with 1 unit free at the edge of the drawing.
    static const Sprite sprite =
        Drawing({96, 96}).Fill(Figure::Disc({}, 47), {}).Fill(Figure::Disc({}, 34), {.erase = true}).Finish();
    return sprite;
}

Sprite SparkleSprite() {
    static const Sprite sprite = Drawing({48, 48})
                                     .Fill(Figure::Disc({}, 24), {.color = Gleam(0.4f), .rim = palette::Clear})
                                     .Fill(Figure::Star({}, 4, 21, 5.5f, 1), {})
                                     .Finish();
    return sprite;
}

}  // namespace kit
