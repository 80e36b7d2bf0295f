/*
 * Draws an icon for each card effect and hands them out as sprites. The drawing functions work
 * alike: `Rimmed` lays down the whole silhouette with a base fill, then `Fill` calls paint details
 * over it, a later one on top of an earlier one. Points are measured from the icon's middle, with
 * y going up. `CardEffectSprite` runs the drawing functions on its first call and keeps the
 * finished sprites, so later calls just look one up.
 */
#include "content/kit/IconStyle.h"
#include "content/screens/CardsTab.h"

using namespace engine;

// The eleven effects' icons, 72 units square in the kit's own hand: what each one raises, drawn as a thing.
namespace screens::card_icons {

using kit::Deep;
using kit::Gleam;
using kit::Lit;
using kit::Rimmed;

Drawing Burst() {
    const Figure outer = Figure::Star({0, 0}, 8, 31, 17, 3);
    return Rimmed({outer}, Lit(palette::Action, 0.5f), palette::Bad)
        .Fill(Figure::Star({0, 0}, 8, 19, 10, 2), {Lit(palette::Gold, 0.7f), palette::Action})
        .Fill(Figure::Disc({-4, 5}, 4), {Gleam(0.8f)});
}

Drawing Target() {
    // The rings step down evenly, with radii 28, 21, 14 and 7, and must be filled from the largest
    // to the smallest, or a wide disc would hide the narrower ones. The four hair lines run from
    // 33 to 20, so they cross the rim and stop short of the bull's-eye.
    Drawing drawing = Rimmed({Figure::Disc({0, 0}, 28)}, palette::White, palette::Pale);
    return drawing.Fill(Figure::Disc({0, 0}, 21), {palette::Bad, Deep(palette::Bad, 0.4f)})
        .Fill(Figure::Disc({0, 0}, 14), {palette::White, palette::Pale})
        .Fill(Figure::Disc({0, 0}, 7), {palette::Bad, Deep(palette::Bad, 0.4f)})
        .Fill(Figure::Stroke({{0, 33}, {0, 20}}, 5), {palette::Ink})
        .Fill(Figure::Stroke({{0, -33}, {0, -20}}, 5), {palette::Ink})
        .Fill(Figure::Stroke({{33, 0}, {20, 0}}, 5), {palette::Ink})
        .Fill(Figure::Stroke({{-33, 0}, {-20, 0}}, 5), {palette::Ink});
}

Drawing Chevrons() {
    // `x` is the middle of one chevron, and its tip lies 9 to the right: the three below, 18
    // apart, have their tips at -5, 13 and 31.
    const auto chevron = [](float x) { return Figure::Stroke({{x - 9, 20}, {x + 9, 0}, {x - 9, -20}}, 11); };
    return Rimmed({chevron(-14), chevron(4), chevron(22)}, Lit(palette::Sky, 0.6f), Deep(palette::Sky, 0.4f));
}

Drawing Die() {
    const Figure face = Figure::Box({{-25, -25}, {25, 25}}, 10);
    Drawing drawing = Rimmed({face}, palette::White, palette::Pale);
    // The five of a die: a pip in the middle and four at 12 out both ways, on a face that reaches
    // to 25.
    for (const Vec2& pip : {Vec2(-12, 12), Vec2(0, 0), Vec2(12, -12), Vec2(12, 12), Vec2(-12, -12)})
        drawing.Fill(Figure::Disc(pip, 5), {palette::Bad, Deep(palette::Bad, 0.5f)});
    return drawing.Fill(Figure::Stroke({{-18, 20}, {-8, 21}}, 3), {Gleam(0.9f)});
}

Drawing Sword() {
    // Everything here mirrors about the diagonal from lower left to upper right: (-22, -14) pairs
    // with (-14, -22), and the tip at (26, 26) lies on it. Move one point and its partner has to
    // move too.
    const Figure blade = Figure::Polygon({{-22, -14}, {16, 24}, {26, 26}, {24, 16}, {-14, -22}}, 1.5f);
    const Figure guard = Figure::Stroke({{-27, -9}, {-9, -27}}, 8);
    const Figure grip = Figure::Stroke({{-19, -19}, {-27, -27}}, 7);
    // The blade gets no fill of its own later, so the white and muted base is what it shows; guard
    // and grip are painted over.
    return Rimmed({blade, guard, grip}, palette::White, palette::Muted)
        .Fill(guard, {Lit(palette::Gold, 0.5f), palette::Action})
        .Fill(grip, {palette::Bad, Deep(palette::Bad, 0.5f)})
        .Fill(Figure::Stroke({{-10, -6}, {18, 22}}, 2.5f), {Gleam(0.8f)});
}

Drawing Stand() {
    const Figure base = Figure::Box({{-26, -26}, {26, -10}}, 5);
    // The two strokes cross at (0, 12) with arms of 13, and the upright ends at -1, above the
    // base's top at -10.
    const Figure plus = Figure::Stroke({{-13, 12}, {13, 12}}, 11);
    const Figure upright = Figure::Stroke({{0, -1}, {0, 25}}, 11);
    return Rimmed({base, plus, upright}, Lit(palette::Good, 0.5f), palette::Good)
        .Fill(base, {Lit(palette::Sky, 0.4f), Deep(palette::Sky, 0.3f)})
        .Fill(Figure::Stroke({{-20, -14}, {20, -14}}, 3), {Gleam(0.5f)});
}

Drawing CoinStack() {
    const Color gold = palette::Gold, dark = Deep(palette::Action, 0.55f);
    // Coins are 14 high and stand 14 apart, so they touch: the lowest ends at -12, where the next
    // begins. The dark strokes at -12, 2 and 16 are what parts them; the top coin takes a gleam
    // instead.
    const auto coin = [](float y) { return Figure::Box({{-24, y - 7}, {24, y + 7}}, 7); };
    Drawing drawing = Rimmed({coin(-19), coin(-5), coin(9), coin(23)}, Lit(gold, 0.6f), palette::Action);
    for (const float y : {-19.0f, -5.0f, 9.0f}) drawing.Fill(Figure::Stroke({{-20, y + 7}, {20, y + 7}}, 2.5f), {dark});
    return drawing.Fill(Figure::Stroke({{-14, 26}, {10, 26}}, 3), {Gleam(0.85f)});
}

Drawing Tag() {
    const Figure tag = Figure::Polygon({{-27, 6}, {-6, 27}, {25, 27}, {25, -4}, {4, -25}}, 3);
    // The ink disc is the hole for the string; the white stroke with a dot on either side makes a
    // percent sign.
    return Rimmed({tag}, Lit(palette::Good, 0.5f), Deep(palette::Good, 0.3f))
        .Fill(Figure::Disc({15, 17}, 5), {palette::Ink})
        .Fill(Figure::Stroke({{-4, -8}, {8, 4}}, 4), {palette::White})
        .Fill(Figure::Disc({-7, 3}, 3.5f), {palette::White})
        .Fill(Figure::Disc({11, -11}, 3.5f), {palette::White});
}

/// A gem like the kit's, smaller, at `at`.
void DrawGem(Drawing& drawing, Vec2 at, float scale) {
    const auto p = [&](float x, float y) { return at + scale * Vec2(x, y); };
    const Color gem = palette::Gem;
    drawing.Fill(Figure::Polygon({p(0, -27), p(-30, 8), p(-17, 26), p(17, 26), p(30, 8)}, 1.5f), {Lit(gem, 0.45f), gem})
        .Fill(Figure::Polygon({p(0, -27), p(-30, 8), p(-12, 8)}), {Deep(gem, 0.3f)})
        .Fill(Figure::Polygon({p(0, -27), p(30, 8), p(12, 8)}), {Deep(gem, 0.9f)})
        .Fill(Figure::Polygon({p(-12, 8), p(0, 27), p(12, 8)}), {Lit(gem, 0.85f), Lit(gem, 0.65f)});
}

// These are the same five points as the first fill in `DrawGem`. The rim comes from here and the
// gem from there, so a change to one shape must be made in both.
Figure GemOutline(Vec2 at, float scale) {
    const auto p = [&](float x, float y) { return at + scale * Vec2(x, y); };
    return Figure::Polygon({p(0, -27), p(-30, 8), p(-17, 26), p(17, 26), p(30, 8)}, 1.5f);
}

Drawing LuckyGem() {
    const Figure gem = GemOutline({-4, -4}, 0.85f);
    const Figure spark = Figure::Star({20, 20}, 4, 14, 4, 1);
    Drawing drawing = Rimmed({gem, spark}, Lit(palette::Gold, 0.7f), palette::Gold);
    DrawGem(drawing, {-4, -4}, 0.85f);
    // The spark is filled a second time because `DrawGem` has just painted over the part of it
    // that overlaps the gem.
    return drawing.Fill(spark, {Lit(palette::Gold, 0.8f), palette::Gold});
}

Drawing GemHeap() {
    const Figure back = GemOutline({10, 8}, 0.6f), front = GemOutline({-10, -8}, 0.7f);
    Drawing drawing = Rimmed({back}, palette::Gem, palette::Gem);
    DrawGem(drawing, {10, 8}, 0.6f);
    // The front gem's edge is drawn by hand, after the back gem: given to `Rimmed` above, it would
    // lie under the back gem's facets. Ink grown by 4 makes the edge, and the copy 2.5 lower
    // thickens its foot.
    drawing.Fill(front, {.color = palette::Ink, .grow = 4})
        .Fill(front, {.color = palette::Ink, .grow = 4, .offset = {0, -2.5f}});
    DrawGem(drawing, {-10, -8}, 0.7f);
    return drawing;
}

Drawing Stopwatch() {
    const Figure dial = Figure::Disc({0, -3}, 26), crown = Figure::Box({{-6, 23}, {6, 31}}, 2);
    // The green wedge is a triangle from the dial's middle (0, -3): (0, 17) is 20 away and (14,
    // 11) about 19.8, so both corners meet the edge of the blue face, an eighth of a turn apart.
    // The small disc comes last to cover the joint of the hands.
    return Rimmed({dial, crown}, palette::White, palette::Pale)
        .Fill(crown, {Lit(palette::Gold, 0.5f), palette::Action})
        .Fill(Figure::Disc({0, -3}, 20), {Lit(palette::Sky, 0.7f), palette::Sky})
        .Fill(Figure::Polygon({{0, -3}, {0, 17}, {14, 11}}), {palette::Good})
        .Fill(Figure::Stroke({{0, -3}, {0, 13}}, 4.5f), {palette::Ink})
        .Fill(Figure::Stroke({{0, -3}, {10, -10}}, 4.5f), {palette::Ink})
        .Fill(Figure::Disc({0, -3}, 3.5f), {palette::Ink});
}

}  // namespace screens::card_icons

namespace screens {

// `effect` indexes the array unchecked, so it must be a real effect and not the count.
Sprite CardEffectSprite(CardEffectType effect) {
    using namespace card_icons;
    static const std::array<Sprite, CardEffectCount> sprites = [] {
        std::array<Sprite, CardEffectCount> made;
        // A new effect needs its own line below: without one its place keeps a default-made
        // `Sprite`, and the code still compiles.
        const auto set = [&](CardEffectType effect, const Drawing& drawing) {
            made[size_t(effect)] = drawing.Finish();
        };
        set(CardEffectType::Damage, Burst());
        set(CardEffectType::Range, Target());
        set(CardEffectType::FireRate, Chevrons());
        set(CardEffectType::CritChance, Die());
        set(CardEffectType::CritDamage, Sword());
        set(CardEffectType::Slot, Stand());
        set(CardEffectType::Income, CoinStack());
        set(CardEffectType::PriceDiscount, Tag());
        set(CardEffectType::DiamonDropChance, LuckyGem());
        set(CardEffectType::DiamondDropCount, GemHeap());
        set(CardEffectType::TimeShortener, Stopwatch());
        return made;
    }();
    return sprites[size_t(effect)];
}

}  // namespace screens
