/*
 * Lays a string out through a cached layout and paints its glyphs as textured quads. Measuring and
 * painting both go through ArrangeIn, which renews the layout only when the text or its format has
 * changed. Texts outside any canvas also enter themselves in the interface's list of world texts,
 * and PlacementIn decides for each view whether and how they stand in it.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/system/Interface.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float WidestOutline = 0.2f;
constexpr float FaceEdge = 0.5f;

// The picture's box is in font sizes, so it is scaled by the glyph's size and set down at its
// origin.
Rect BoxOf(const GlyphPicture& picture, const PlacedGlyph& glyph, Vec2 topLeft) {
    return {topLeft + glyph.origin + picture.box.min * glyph.size,
            topLeft + glyph.origin + picture.box.max * glyph.size};
}

}  // namespace

// The canvas is looked for only at this moment; OnDisable takes the text out of the list without
// asking again.
void Text::OnEnable() {
    if (!Canvas::Of(Object())) Use<Interface>().worldTexts.push_back(this);
}

void Text::OnDisable() {
    Use<Interface>().worldTexts.Remove(this);
}

std::optional<Rect> Text::Box() const {
    const Ref<UiRect> rect = Get<UiRect>();
    return rect ? std::optional(rect->LocalRect()) : std::nullopt;
}

Rect Text::ArrangeIn(const std::optional<Rect>& box) {
    const Rect room = box.value_or(Rect{});
    // A side of no length sets no limit, so a text without a box is neither wrapped nor shrunk to
    // nothing.
    const auto limit = [](float length) { return length > 0 ? length : Infinity; };
    const TextFormat format{.fontSize = fontSize,
                            .minFontSize = fontSize * minFit,
                            .box = {limit(room.Size().x), limit(room.Size().y)},
                            .wrap = wrap,
                            .align = align,
                            .lineSpacing = lineSpacing,
                            .letterSpacing = outline * 0.25f,  // Outlined letters need a little more air.
                            .tags = tags};
    if (text != _cache.text || format != _cache.format) {
        _cache.text = text;
        _cache.format = format;
        _cache.layout.Arrange(text, format);
    }
    const Vec2 size = _cache.layout.Size();
    const Vec2 min = room.min + (room.Size() - size) * Vec2(float(align) / 2, 1 - float(verticalAlign) / 2);
    return {min, min + size};
}

const TextLayout& Text::Layout() {
    ArrangeIn(Box());
    return _cache.layout;
}

Rect Text::Extent() {
    return ArrangeIn(Box());
}

std::optional<Mat4> Text::PlacementIn(const View& view) {
    if (text.empty() || color.a <= 0 || !view.SeesLayer(Layer())) return {};

    Mat4 matrix = Object().Matrix();
    if (faceCamera) {
        // Turns the text to the view but keeps the length of each axis, and with it the object's
        // scale.
        matrix[0] = Vec4(view.right * Length(matrix[0]), 0);
        matrix[1] = Vec4(view.up * Length(matrix[1]), 0);
    }
    const Rect extent = Extent();
    // Half a font size more on each side, so that outlines and shadows reaching past the lines are
    // not cut off at the edge of the view.
    const Bounds bounds{{extent.min - fontSize / 2, 0}, {extent.max + fontSize / 2, 0}};
    if (Surface(matrix).IsCollapsed() || !view.Sees(bounds.Transformed(matrix))) return {};
    // A text on a canvas gets no placement, even when the view would see it.
    return Canvas::Of(Object()) ? std::nullopt : std::optional(matrix);
}

void Text::Paint(QuadWriter& out, const std::optional<Rect>& box) {
    const Rect extent = ArrangeIn(box);
    const Vec2 topLeft(extent.min.x, extent.max.y);
    Font& font = Font::Shared();
    const auto forGlyphs = [&](auto&& paint) {
        for (const PlacedGlyph& glyph : _cache.layout.Glyphs()) {
            if (glyph.isSpace) continue;
            const GlyphPicture& picture = glyph.isEmoji ? font.Emoji(glyph.index) : font.Letter(glyph.index);
            if (picture.sprite) paint(glyph, picture);
        }
    };

    // All outlines go down before any face, or each would bite into the letter before it. They fade faster than the
    // faces, through which they would otherwise show.
    const float opacity = color.a * out.CurrentLook().tint.a;
    // Opacity counts twice: with a tint of 0.5 and an opaque text colour, the ink has a quarter of
    // the outline colour's alpha.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * opacity * opacity);
    // A threshold below the face's takes in more of the distance field around the letter, which
    // makes it fatter. The width is capped before it is turned into a threshold.
    const float outlineEdge = FaceEdge - std::min(outline, WidestOutline) / (2 * Font::FieldReach);
    const auto paintOutlines = [&](float drop) {
        forGlyphs([&](const PlacedGlyph& glyph, const GlyphPicture& picture) {
            if (glyph.isEmoji) return;
            const Rect rect = BoxOf(picture, glyph, topLeft - Vec2(0, drop * glyph.size));
            out.Add(picture.sprite.texture, rect, picture.sprite.uv, ink, ink, outlineEdge);
        });
    };
    // The shadow is the outline's shape moved down, and it goes first so that the outline lies
    // over it.
    if (shadow > 0) paintOutlines(shadow);
    if (outline > 0) paintOutlines(0);

    forGlyphs([&](const PlacedGlyph& glyph, const GlyphPicture& picture) {
        const Rect rect = BoxOf(picture, glyph, topLeft);
        if (glyph.isEmoji) {
            // Emoji keep their own colours and take only the text's alpha.
            const Color plain{.a = color.a};
            return out.Add(picture.sprite.texture, rect, picture.sprite.uv, plain, plain);
        }
        // A colour from a tag replaces the text's, but still fades with its alpha.
        const Color face = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        // Fades from `shade` at the baseline to the plain face colour at the height of a capital,
        // so small letters end part of the way.
        const auto at = [&](float height) { return face * Lerp(shade, Color{}, height / font.CapHeight()); };
        out.Add(picture.sprite.texture, rect, picture.sprite.uv, at(picture.box.max.y), at(picture.box.min.y),
                FaceEdge);
    });
}

}  // namespace engine
