#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/surfaces/Sprite.h"

namespace engine {

/// One step of the pen along a line. Here and below, lengths are in font sizes.
struct ShapedGlyph {
    uint32_t index = 0;
    float advance = 0;
    bool isEmoji = false;
    bool isSpace = false;
};

/// A glyph's place in the atlas, and where that picture goes relative to the pen. Blank glyphs have no sprite.
struct GlyphPicture {
    Sprite sprite;
    Rect box;
};

/// The game's one typeface, with colour emoji for whatever it lacks. Glyphs are rendered when first asked for:
/// letters as distance fields, so that they are crisp at any size and can be outlined. For the main thread only.
class Font {
public:
    /// How far a letter's distance field reaches on either side of its edge, where its alpha is one half.
    static constexpr float FieldReach = 0.22f;

    /// Throws StartupError when a file is not a font.
    Font(const std::filesystem::path& letters, const std::filesystem::path& emoji);
    ~Font();

    /// The fonts that the build found.
    static Font& Shared();

    float CapHeight() const;
    /// One line of UTF-8 as glyphs, kerned, with flags and joined emoji as one. Good until the next call.
    std::span<const ShapedGlyph> Shape(std::string_view text);
    const GlyphPicture& Letter(uint32_t index);
    const GlyphPicture& Emoji(uint32_t index);
    void ReplaceEmoji(uint32_t index, Sprite sprite);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace engine
