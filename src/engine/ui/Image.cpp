/*
 * Paints an image as textured quads: one for a plain sprite, up to nine for a sliced one, or a fan
 * for a partial radial fill. The rectangle is first fitted to the picture's shape if asked, then
 * cut to the filled share and widened by the sprite's margin, in an order that depends on the kind
 * of sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/QuadWriter.h"

namespace engine {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

Rect PartOf(const Rect& rect, const Rect& share) {
    return {PointIn(rect, share.min), PointIn(rect, share.max)};
}

Rect WithAspect(const Rect& rect, Vec2 shape) {
    // The largest rectangle of that shape that fits, centred: a 2 by 1 shape in 100 by 100 becomes
    // 100 by 50.
    const Vec2 room = rect.Size() / shape, half = shape * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect WithMargin(const Rect& rect, const Sprite& sprite) {
    // A whole picture's margin stretches with it; that of a nine-slice one keeps its size.
    const Vec2 margin = sprite.IsSliced() ? Vec2(sprite.margin / sprite.density)
                                          : sprite.margin * rect.Size() / (sprite.PixelSize() - 2 * sprite.margin);
    return sprite.margin > 0 ? Rect{rect.min - margin, rect.max + margin} : rect;
}

/// The corners keep their size, and shrink only along an axis that has no room for them.
void AddSlices(QuadWriter& out, const Sprite& sprite, const Rect& rect, Color color) {
    const Vec2 low(sprite.borders.left, sprite.borders.bottom), high(sprite.borders.right, sprite.borders.top);
    // Border pixels become units at the sprite's density unless both borders together need more
    // room: 52 pixels at density 2 want 26 units, so in 20 they shrink to fill it exactly. The
    // floor of 1 avoids dividing by zero without borders.
    const Vec2 toUnits = glm::min(Vec2(1 / sprite.density), rect.Size() / glm::max(low + high, 1.0f));
    const Vec2 toUv = 1.0f / Vec2(sprite.texture->Size());
    const Vec2 at[] = {rect.min, rect.min + low * toUnits, rect.max - high * toUnits, rect.max};
    const Vec2 uv[] = {sprite.uv.min, sprite.uv.min + low * toUv, sprite.uv.max - high * toUv, sprite.uv.max};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Strips with no width or height are skipped, such as the middle when the corners take
            // all the room.
            if (at[x + 1].x <= at[x].x || at[y + 1].y <= at[y].y) continue;
            out.Add(sprite.texture, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                    {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color, color);
        }
    }
}

/// A fan from the middle, one blade for each eighth of the turn.
void AddPie(QuadWriter& out, const Sprite& sprite, const Rect& rect, Color color, float share, bool anticlockwise) {
    const auto corner = [&](Vec2 place) { return QuadCorner{PointIn(rect, place), PointIn(sprite.uv, place), color}; };
    const auto onEdge = [&](float eighths) {
        const float angle = eighths * (anticlockwise ? -Pi : Pi) / 4;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the square's edge. Corners
        // fall on odd eighths, so no blade cuts across one.
        return corner(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const QuadCorner middle = corner(Vec2(0.5f));
    // The last blade stops at the share: 0.3 is 2.4 eighths, so the third ends at 2.4. Repeating
    // the middle folds each quad into a triangle.
    for (float blade = 0; blade < share * 8; ++blade)
        out.Add(sprite.texture, {middle, onEdge(blade), onEdge(std::min(blade + 1, share * 8)), middle});
}

}  // namespace

void Image::Paint(QuadWriter& out, const std::optional<Rect>& box) {
    const Sprite* standIn = out.CurrentLook().sprite;
    const Sprite& shown = standIn ? *standIn : sprite ? sprite : WhiteSprite();
    // Written as `!(fill > 0)` so that a NaN is turned away too.
    if (!box || box->Size().x <= 0 || box->Size().y <= 0 || !(fill > 0) || (keepAspect && !sprite)) return;

    const Color tint = color * _material.color * _material.GetColor("_ColorOverlay");
    const Rect rect = keepAspect ? WithAspect(*box, shown.PixelSize() - 2 * shown.margin) : *box;
    if (fill < 1 && fillMode == FillMode::Radial)
        return AddPie(out, shown, WithMargin(rect, shown), tint, fill, fillReversed);

    Rect share{{0, 0}, {1, 1}};
    // Indexes the axis to cut: 0 for x, 1 for y. A reversed fill of 0.3 keeps 0.7 to 1.
    const int along = fillMode == FillMode::Vertical;
    if (fillReversed)
        share.min[along] = 1 - Clamp01(fill);
    else
        share.max[along] = Clamp01(fill);

    // A sliced sprite is laid out anew in the shorter rectangle and keeps its corners; any other
    // has picture and rectangle cropped alike, so nothing is squeezed.
    if (shown.IsSliced())
        AddSlices(out, shown, WithMargin(PartOf(rect, share), shown), tint);
    else
        out.Add(shown.texture, PartOf(WithMargin(rect, shown), share), PartOf(shown.uv, share), tint, tint);
}

}  // namespace engine
