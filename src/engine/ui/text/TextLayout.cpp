/*
 * Arranging takes three stages: shaping turns the text into unshrunk glyphs, fitting breaks them
 * into lines at trial scales, and placing writes the final origins and sizes. `_glyphs` is filled
 * once per call, while `_lines` and `_size` are rebuilt by each trial, so the last trial has to be
 * the one that is kept.
 */
#include "engine/ui/text/TextLayout.h"

#include <charconv>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float LineHeight = 1.08f;  // In font sizes.
constexpr int FittingSteps = 8;

struct Tag {
    enum Kind { Break, Size, EndSize, Tint, EndTint } kind;
    size_t length = 0;
    float size = 0;
    bool isPercentage = false;
    Color color;
};

std::optional<Color> ParseColor(std::string_view name) {
    static constexpr std::pair<std::string_view, uint32_t> Names[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF4D5A},    {"green", 0x4DF07E}, {"blue", 0x5EC8FF},
        {"yellow", 0xFFD53E}, {"orange", 0xFFA01F}, {"purple", 0xD45CFF}, {"grey", 0xA0A0A0}};
    for (auto [known, rgb] : Names)
        if (name == known) return Color::Hex(rgb);

    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return {};
    uint32_t digits = 0;
    if (std::from_chars(name.data() + 1, name.data() + name.size(), digits, 16).ptr != name.data() + name.size())
        return {};
    // `#FF000080` splits into 0xFF0000 and 0x80, an alpha of 128 / 255, about 0.5.
    return name.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, float(digits & 255) / 255);
}

/// The tag that `text` starts with, if it is one of ours.
std::optional<Tag> ParseTag(std::string_view text) {
    if (!text.starts_with('<')) return {};
    const size_t close = text.find('>');
    if (close == text.npos) return {};
    const std::string_view body = text.substr(1, close - 1);
    const size_t length = close + 1;

    if (body == "br") return Tag{Tag::Break, length};
    if (body == "/size") return Tag{Tag::EndSize, length};
    if (body == "/color") return Tag{Tag::EndTint, length};
    if (body.starts_with("color=")) {
        if (auto color = ParseColor(body.substr(6))) return Tag{.kind = Tag::Tint, .length = length, .color = *color};
    } else if (body.starts_with("size=")) {
        float size = 0;
        std::from_chars(body.data() + 5, body.data() + body.size(), size);
        // For `size=80%` the number ends at the percent sign. A failed parse leaves 0, and `inf`
        // parses as a number, so both are turned away here.
        if (size > 0 && std::isfinite(size)) return Tag{Tag::Size, length, size, body.ends_with('%')};
    }
    return {};
}

/// Hands the stretches of plain text and the tags between them to two callbacks, in order.
void Scan(std::string_view text, bool readTags, auto&& onText, auto&& onTag) {
    // Stretches may be empty. A newline breaks the line even with tags off, and an angle bracket
    // that opens no known tag stays in the stretch.
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        std::optional<Tag> tag;
        if (text[at] == '\n')
            tag = Tag{Tag::Break, 1};
        else if (readTags)
            tag = ParseTag(text.substr(at));
        if (!tag) {
            ++at;
            continue;
        }
        onText(text.substr(start, at - start));
        onTag(*tag);
        start = at += tag->length;
    }
    onText(text.substr(start));
}

/// The values of the tags that are open. Stray closing tags and absurd nesting do no harm.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) { _values[0] = base; }
    const T& Top() const { return _values[_depth]; }
    void Push(T value) { _values[_depth = std::min(_depth + 1, _values.size() - 1)] = value; }
    void Pop() { _depth -= _depth > 0; }

private:
    // Slot 0 is the base, so seven tags can be open at once; a deeper one overwrites the top slot.
    std::array<T, 8> _values;
    size_t _depth = 0;
};

}  // namespace

TextLayout::TextLayout() {
    constexpr size_t ShortGlyphs = 8, ShortLines = 2;
    _glyphs.reserve(ShortGlyphs);
    _lines.reserve(ShortLines);
}

void TextLayout::Arrange(std::string_view text, const TextFormat& format) {
    Shape(text, format);

    _shrinkage = 1;
    if (!FitsAt(format, 1) && format.minFontSize < format.fontSize) {
        // Halves the range between a scale taken as fitting and one known to overflow: sizes of 14
        // and 28 start it at 0.5 and 1, and 0.75 is tried first. Text too big even for the lower
        // end stays at that minimum. The 0.01 floor keeps the division by the scale finite.
        float fits = std::max(format.minFontSize / format.fontSize, 0.01f), overflows = 1;
        for (int step = 0; step < FittingSteps; ++step) {
            const float middle = (fits + overflows) / 2;
            (FitsAt(format, middle) ? fits : overflows) = middle;
        }
        // The last probe may have overflowed and left its own line breaks behind, so the chosen
        // scale is laid out again.
        FitsAt(format, _shrinkage = fits);
    }
    Place(format);
}

void TextLayout::Shape(std::string_view text, const TextFormat& format) {
    _glyphs.clear();
    TagStack<float> sizes(format.fontSize);
    TagStack<std::optional<Color>> colors({});

    const auto addText = [&](std::string_view stretch) {
        for (const ShapedGlyph& glyph : Font::Shared().Shape(stretch)) {
            _glyphs.push_back({.index = glyph.index,
                               .isEmoji = glyph.isEmoji,
                               .size = sizes.Top(),
                               .advance = (glyph.advance + format.letterSpacing) * sizes.Top(),
                               .color = colors.Top(),
                               .isSpace = glyph.isSpace});
        }
    };
    const auto applyTag = [&](const Tag& tag) {
        switch (tag.kind) {
            // A break is a zero-width glyph that keeps the current size, which gives an empty line
            // its height.
            case Tag::Break: _glyphs.push_back({.size = sizes.Top(), .isSpace = true, .isBreak = true}); break;
            // Percentages refer to the format's size, not to the enclosing tag: 80% of 28 is 22.4
            // at any depth.
            case Tag::Size: sizes.Push(tag.isPercentage ? format.fontSize * tag.size / 100 : tag.size); break;
            case Tag::EndSize: sizes.Pop(); break;
            case Tag::Tint: colors.Push(tag.color); break;
            case Tag::EndTint: colors.Pop(); break;
        }
    };
    Scan(text, format.tags, addText, applyTag);
}

void TextLayout::BreakLines(const TextFormat& format, float width) {
    _lines.clear();
    for (size_t first = 0; first < _glyphs.size();) {
        // Whole words join the line while they fit. A word wider than the box gets a line to itself.
        Line line{first, first, 0, 0};
        float pen = 0;
        while (line.end < _glyphs.size()) {
            size_t wordEnd = line.end;
            float wordWidth = 0, wordSize = 0;
            for (; wordEnd < _glyphs.size() && !_glyphs[wordEnd].isSpace; ++wordEnd) {
                wordWidth += _glyphs[wordEnd].advance;
                wordSize = std::max(wordSize, _glyphs[wordEnd].size);
            }
            if (wordEnd > line.end) {
                // The test on `line.width` lets the first word in whatever its width, so each line
                // takes at least one glyph and the outer loop ends.
                if (format.wrap && line.width > 0 && pen + wordWidth > width) break;
                pen += wordWidth;
                // The width stops at the last word, without the spacing after its final letter;
                // spaces move only the pen. With a limit of 100, words of 60 and 50 around a space
                // of 10 would reach 120, so the second starts a new line.
                line = {first, wordEnd, pen - format.letterSpacing * wordSize, std::max(line.fontSize, wordSize)};
            } else {
                const PlacedGlyph& space = _glyphs[line.end++];
                if (space.isBreak) break;
                pen += space.advance;
            }
        }
        if (line.fontSize == 0) line.fontSize = _glyphs[first].size;
        _lines.push_back(line);
        first = line.end;
    }
}

// Leaves `_lines` and `_size` set for the scale it tried. Breaking compares unshrunk advances, so
// the box is widened instead: at 0.5, a box of 100 breaks at 200.
bool TextLayout::FitsAt(const TextFormat& format, float shrinkage) {
    BreakLines(format, format.box.x / shrinkage);
    _size = {};
    for (const Line& line : _lines) {
        const float drop = &line == &_lines.front() ? Font::Shared().CapHeight() : LineHeight * format.lineSpacing;
        _size = {std::max(_size.x, line.width * shrinkage), _size.y + drop * line.fontSize * shrinkage};
    }
    return _size.x <= format.box.x && _size.y <= format.box.y;
}

// Runs once per Shape, as it scales glyph sizes and advances in place. The drops must match those
// in FitsAt, so that the last baseline lies at minus the block's height.
void TextLayout::Place(const TextFormat& format) {
    // Left, Center and Right are 0, 1 and 2, giving shares of 0, 0.5 and 1: 40 spare units put the
    // pen at 0, 20 or 40.
    const float slackShare = float(format.align) / 2;
    float baseline = 0;
    for (const Line& line : _lines) {
        const float drop = &line == &_lines.front() ? Font::Shared().CapHeight() : LineHeight * format.lineSpacing;
        baseline -= drop * line.fontSize * _shrinkage;
        float pen = (_size.x - line.width * _shrinkage) * slackShare;
        for (size_t i = line.first; i < line.end; ++i) {
            PlacedGlyph& glyph = _glyphs[i];
            glyph.origin = {pen, baseline};
            glyph.size *= _shrinkage;
            glyph.advance *= _shrinkage;
            pen += glyph.advance;
        }
    }
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    Scan(
        text, true, [&](std::string_view stretch) { plain += stretch; },
        [&](const Tag& tag) {
            if (tag.kind == Tag::Break) plain += '\n';
        });
    return plain;
}

}  // namespace engine
