#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// What decides where a text's glyphs go. Lengths are in the text's own units.
struct TextFormat {
    float fontSize = 28;
    float minFontSize = 28;  ///< How far the text may shrink to fit its box.
    Vec2 box{Infinity, Infinity};
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< In font sizes.
    bool tags = true;

    bool operator==(const TextFormat&) const = default;
};

/// A letter or an emoji at its place in a text.
struct PlacedGlyph {
    uint32_t index = 0;  ///< In its font.
    bool isEmoji = false;
    Vec2 origin;  ///< On the baseline; measured from the top left of the block, y up.
    float size = 0;
    float advance = 0;
    std::optional<Color> color;  ///< Set inside a colour tag.
    bool isSpace = false;
    bool isBreak = false;
};

/// Turns a string into lines of glyphs. Understands <size=40>, <size=80%>, <color=red>, <color=#RRGGBB[AA]>, their
/// closing tags and <br>. A tag left open lasts to the end; anything else in angle brackets is shown as written.
/// The block reaches from the top of the first line's capitals to the last baseline, so centring it looks centred.
class TextLayout {
public:
    /// Made with room for a short label, such as a crowd's count, so that a label copied while a level is built
    /// takes nothing new when it is first laid out mid-run.
    TextLayout();

    /// Allocates only when the text is longer than any before it.
    void Arrange(std::string_view text, const TextFormat& format);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    Vec2 Size() const { return _size; }
    int LineCount() const { return int(_lines.size()); }
    /// 1, or less when the text had to shrink.
    float Shrinkage() const { return _shrinkage; }

private:
    /// The glyphs from `first` up to `end`, measured before shrinking.
    struct Line {
        size_t first, end;
        float width, fontSize;
    };

    void Shape(std::string_view text, const TextFormat& format);
    void BreakLines(const TextFormat& format, float width);
    bool FitsAt(const TextFormat& format, float shrinkage);
    void Place(const TextFormat& format);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size;
    float _shrinkage = 1;
};

/// `text` as it reads: without its tags, and with breaks as newlines.
std::string WithoutTags(std::string_view text);

}  // namespace engine
