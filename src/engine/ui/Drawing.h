#pragma once

#include <string_view>
#include <vector>

#include "engine/render/surfaces/Sprite.h"

namespace engine {

/// A flat shape: everything within `radius` of a point, a path or a polygon.
struct Figure {
    std::vector<Vec2> points;
    float radius = 0;
    bool isPolygon = false;

    static Figure Disc(Vec2 center, float radius) { return {{center}, radius}; }
    static Figure Stroke(std::vector<Vec2> path, float width) { return {std::move(path), width / 2}; }
    /// Rounding the corners makes the polygon that much larger.
    static Figure Polygon(std::vector<Vec2> corners, float rounding = 0) {
        return {std::move(corners), rounding, true};
    }
    static Figure Box(Rect rect, float cornerRadius = 0);
    static Figure Star(Vec2 center, int tips, float outerRadius, float innerRadius, float rounding = 0);

    /// Negative inside.
    float DistanceTo(Vec2 point) const;
};

/// How a figure is filled in.
struct Brush {
    Color color;
    std::optional<Color> bottom;  ///< Shades into this towards the figure's bottom,
    std::optional<Color> rim;     ///< or into this towards the drawing's edge, as seen from its centre.
    float grow = 0;               ///< Widens the figure all round; negative shrinks it.
    float blur = 0;
    Vec2 offset;
    bool erase = false;
};

/// A small vector picture, filled in figure by figure and kept as a sprite. Units are those of the interface, with
/// (0, 0) at the centre and y up. Each finished sprite stays in the atlas for good: make it once and keep it.
class Drawing {
public:
    /// `margin` is extra room all round that will hang over the rectangle of the image that shows it.
    explicit Drawing(Vec2 size, float margin = 0, float pixelsPerUnit = 2);

    Drawing& Fill(const Figure& figure, const Brush& brush);
    /// `borders`, in units, make it a nine-slice sprite.
    Sprite Finish(SpriteBorders borders = {}) const;

private:
    struct Stroke {
        Figure figure;
        Brush brush;
    };

    /// Onto premultiplied pixels.
    void Paint(const Stroke& stroke, std::vector<Vec4>& pixels) const;

    float _density;
    float _margin;  ///< In pixels.
    Int2 _size;
    /// Painted only when finished, and then only if the picture was not kept from an earlier launch.
    std::vector<Stroke> _strokes;
};

/// A colour emoji or flag with a dark rim, as a square sprite; no sprite when the font has none such.
Sprite EmojiSprite(std::string_view emoji);
/// Shows a square sprite of one's own wherever that emoji is used from now on, also inside texts.
void ReplaceEmoji(std::string_view emoji, Sprite sprite);
/// The flag emoji of a two-letter country code; empty for anything else.
std::string FlagEmoji(std::string_view countryCode);

}  // namespace engine
