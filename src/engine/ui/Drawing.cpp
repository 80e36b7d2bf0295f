/*
 * Describes shapes by their distance to an outline and turns a list of filled figures into an
 * atlas sprite. Filling only records strokes; finishing builds a key from all that shapes the
 * pixels, then takes the kept picture or hands the atlas a job that paints the strokes in order
 * and stores the result. The emoji functions work on the shared font's glyphs instead.
 */
#include "engine/ui/Drawing.h"

#include "engine/jobs/Job.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/PictureStore.h"
#include "engine/ui/text/Font.h"

namespace engine {

Figure Figure::Box(Rect rect, float cornerRadius) {
    // The corners are drawn in by the radius that the distance test adds back, so the box keeps
    // its outer size. The cap at half the shorter side stops them from crossing.
    const float radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
    const Vec2 min = rect.min + radius, max = rect.max - radius;
    return Polygon({min, {max.x, min.y}, max, {min.x, max.y}}, radius);
}

Figure Figure::Star(Vec2 center, int tips, float outerRadius, float innerRadius, float rounding) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * tips; ++i) {
        // Starts straight up and goes clockwise, outer and inner corners in turn: 5 tips make 10
        // corners, 36 degrees apart.
        const float angle = Pi * float(i) / float(tips);
        corners.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return Polygon(std::move(corners), rounding);
}

float Figure::DistanceTo(Vec2 point) const {
    float nearest = Infinity;
    bool inside = false;
    // A polygon starts from its last point, which closes it. A path starts with an edge of no
    // length, which lets a single point work as a disc; the tiny floor below keeps that edge from
    // dividing by zero. There must be at least one point.
    Vec2 from = isPolygon ? points.back() : points.front();
    for (const Vec2& to : points) {
        const Vec2 edge = to - from, toPoint = point - from;
        const Vec2 gap = toPoint - edge * Clamp01(glm::dot(toPoint, edge) / std::max(glm::dot(edge, edge), 1e-9f));
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // Comparing both ends with the same `>` counts a corner shared by two edges once.
        if (isPolygon && (from.y > point.y) != (to.y > point.y) && toPoint.x < edge.x * toPoint.y / edge.y)
            inside = !inside;
        from = to;
    }
    return std::sqrt(nearest) * (inside ? -1.0f : 1.0f) - radius;
}

// The margin is rounded up to whole pixels and added on both sides: 40 units with a margin of 3 at
// 2 pixels per unit make 92 pixels. `_size` reads `_density` and `_margin`, so they must stay
// declared before it.
Drawing::Drawing(Vec2 size, float margin, float pixelsPerUnit)
    : _density(pixelsPerUnit),
      _margin(std::ceil(margin * pixelsPerUnit)),
      _size(glm::max(glm::round(size * pixelsPerUnit + 2 * _margin), 1.0f)) {}

Drawing& Drawing::Fill(const Figure& figure, const Brush& brush) {
    if (!figure.points.empty()) _strokes.push_back({figure, brush});
    return *this;
}

void Drawing::Paint(const Stroke& stroke, std::vector<Vec4>& pixels) const {
    const Figure& figure = stroke.figure;
    const Brush& brush = stroke.brush;

    Rect reach{Vec2(Infinity), Vec2(-Infinity)};
    // The soft edge is at least 1.25 pixels wide, which smooths outlines that have no blur.
    const float outset = figure.radius + brush.grow, softness = std::max(2 * brush.blur, 1.25f / _density);
    for (const Vec2& point : figure.points)
        reach = {glm::min(reach.min, point - outset), glm::max(reach.max, point + outset)};

    const Vec2 half = Vec2(_size) / 2.0f;
    const Int2 first = glm::max(Int2((reach.min + brush.offset - softness) * _density + half), 0);
    const Int2 last = glm::min(Int2((reach.max + brush.offset + softness) * _density + half), _size - 1);
    // Each row writes only its own pixels, so rows can run side by side; strokes still have to be
    // painted one after another.
    ParallelFor(last.y - first.y + 1, [&](int row) {
        for (int x = first.x, y = first.y + row; x <= last.x; ++x) {
            const Vec2 fromCenter = Vec2(x, y) + 0.5f - half, point = fromCenter / _density - brush.offset;
            // Half covered right on the grown outline, fading to nothing half a softness outside
            // it and to full half a softness inside.
            const float coverage = SmoothStep(0.5f - (figure.DistanceTo(point) - brush.grow) / softness);
            if (coverage == 0) continue;

            Color color = brush.color;
            if (brush.bottom) color = Lerp(*brush.bottom, color, InverseLerp(reach.min.y, reach.max.y, point.y));
            if (brush.rim) color = Lerp(color, *brush.rim, SmoothStep(glm::length(fromCenter / half)));
            const float alpha = color.a * coverage;
            Vec4& pixel = pixels[y * _size.x + x];
            // What lies beneath is dimmed by the new alpha and the colour laid over it. An eraser
            // stops after the dimming.
            pixel *= 1 - alpha;
            if (!brush.erase) pixel += Vec4(color.r, color.g, color.b, 1) * alpha;
        }
    });
}

Sprite Drawing::Finish(SpriteBorders borders) const {
    PictureKey key;
    // Everything that changes a pixel must go into the key, or a stale picture would be found.
    // Margin and borders are left out because they only mark up the sprite afterwards.
    key.AddText("drawing").Add(_size).Add(_density);
    for (const auto& [figure, brush] : _strokes) {
        key.Add(std::span<const Vec2>(figure.points)).Add(figure.radius).Add(figure.isPolygon);
        key.Add(brush.color).Add(brush.bottom.has_value()).Add(brush.bottom.value_or(Color{}));
        key.Add(brush.rim.has_value()).Add(brush.rim.value_or(Color{}));
        key.Add(brush.grow).Add(brush.blur).Add(brush.offset).Add(brush.erase);
    }
    Sprite sprite;
    if (const auto kept = PictureStore::Find(key, _size)) {
        sprite = AddToAtlas(_size, *kept);
    } else {
        // Holds a copy of the drawing, as it may run after this one is gone.
        const auto draw = [drawing = *this] {
            std::vector<Vec4> pixels(size_t(drawing._size.x) * drawing._size.y);
            for (const Stroke& stroke : drawing._strokes) drawing.Paint(stroke, pixels);
            // Packed as they are opened out, since several pictures are drawn at once and a straight copy of each
            // held a launch's memory up by tens of megabytes.
            std::vector<uint32_t> packed;
            packed.reserve(pixels.size());
            for (const Vec4& p : pixels)
                packed.push_back((p.a > 0 ? Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Color{.a = 0}).Pack());
            return packed;
        };
        sprite = AddToAtlasLater(_size, draw, [key, size = _size](std::span<const uint32_t> packed) {
            PictureStore::Keep(key, size, packed);
        });
    }
    sprite.density = _density;
    sprite.margin = _margin;
    if (borders != SpriteBorders{}) {
        // Borders are counted from the picture's outer edge, so the margin is added: 10 units at
        // density 2 with a margin of 6 pixels give 26.
        const auto inPixels = [&](float width) { return width * _density + _margin; };
        sprite.borders = {inPixels(borders.left), inPixels(borders.bottom), inPixels(borders.right),
                          inPixels(borders.top)};
    }
    return sprite;
}

Sprite EmojiSprite(std::string_view emoji) {
    Font& font = Font::Shared();
    const std::span<const ShapedGlyph> glyphs = font.Shape(emoji);
    return !glyphs.empty() && glyphs[0].isEmoji ? font.Emoji(glyphs[0].index).sprite : Sprite{};
}

void ReplaceEmoji(std::string_view emoji, Sprite sprite) {
    Font& font = Font::Shared();
    const std::span<const ShapedGlyph> glyphs = font.Shape(emoji);
    if (!glyphs.empty() && glyphs[0].isEmoji) font.ReplaceEmoji(glyphs[0].index, std::move(sprite));
}

std::string FlagEmoji(std::string_view countryCode) {
    if (countryCode.size() != 2) return {};
    std::string flag;
    for (const char letter : countryCode) {
        // A flag is spelt in the regional indicators, U+1F1E6 onwards.
        const int place = (letter | 0x20) - 'a';
        if (place < 0 || place >= 26) return {};
        // Only the last byte varies: "de" ends in A9 and AA, and z reaches BF, still within one
        // byte's range.
        flag += {'\xF0', '\x9F', '\x87', char(0xA6 + place)};
    }
    return flag;
}

}  // namespace engine
