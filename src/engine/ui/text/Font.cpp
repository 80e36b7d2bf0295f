/*
 * Turns UTF-8 text into glyphs with advances, and glyphs into pictures in the atlas. Shape splits
 * a text into runs of letters and of emoji and has HarfBuzz shape each run with its own face;
 * Letter and Emoji then give the picture for a glyph index, made at its first use and kept.
 * Letters become distance fields, and emoji are coloured pictures with a dark rim. FreeType's
 * rendering is copied at once, while the slow drawing is put off and its result goes into
 * PictureStore for later launches. Decoding and shaping share one HarfBuzz buffer, so their steps
 * must not overlap.
 */
#include "engine/ui/text/Font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/Fault.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/DistanceField.h"
#include "engine/ui/paint/PictureStore.h"

namespace engine {
namespace {

constexpr int FieldPixelsPerEm = 64;
// At 64 pixels per em, letters are rendered at 192, and nine samples make one pixel of the field.
constexpr int Oversampling = 3;  // The field is measured on a larger rendering, for smoother curves.

constexpr float EmojiSize = 1.15f;  // In font sizes.
constexpr float EmojiAdvance = 1.15f;
constexpr int EmojiPixels = 144;
constexpr float EmojiRimPixels = 6;
constexpr Color EmojiRimColor = Color::Hex(0x1B1F4B);

/// One font file: FreeType renders its glyphs and HarfBuzz chooses and spaces them.
struct Face {
    Face(FT_Library library, const std::filesystem::path& file, std::string_view package) {
        if (FT_New_Face(library, file.c_str(), 0, &renderer) != 0) {
            throw StartupError(fmt::format("Cannot read the font {}: install the package {} and build again.",
                                           file.string(), package));
        }
        // HarfBuzz opens the same file, so the glyph indexes it chooses are valid for FreeType
        // too.
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        shaper = hb_font_create(face);
        // The font holds on to its face and the face to its blob, so only these own references are
        // given up here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    Face(const Face&) = delete;
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_Face(renderer);
    }

    // Index 0 is the glyph for a missing character.
    bool Has(char32_t character) const { return FT_Get_Char_Index(renderer, character) != 0; }

    /// The picture of a glyph that has one; every letter of every text on screen is looked up here each frame.
    const GlyphPicture* Find(uint32_t index) const { return index < _byIndex.size() ? _byIndex[index] : nullptr; }
    // A second picture for the same index is assigned in place, so references handed out earlier
    // show the new one. Indexes skipped by the resize stay null, which Find reports as not made
    // yet.
    void Keep(uint32_t index, GlyphPicture picture) {
        GlyphPicture& kept = pictures[index] = std::move(picture);
        if (index >= _byIndex.size()) _byIndex.resize(index + 1);
        _byIndex[index] = &kept;
    }

    FT_Face renderer = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<uint32_t, GlyphPicture> pictures;

private:
    std::vector<const GlyphPicture*> _byIndex;  ///< Into `pictures`, whose entries stay where they are.
};

/// The libraries' own state, which outlives the faces.
struct Libraries {
    Libraries() { FT_Init_FreeType(&freeType); }
    Libraries(const Libraries&) = delete;
    ~Libraries() {
        hb_buffer_destroy(buffer);
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

/// One channel of a rendered glyph, from 0 to 1, with y up; 0 beyond its edges.
float Sample(const FT_Bitmap& bitmap, Int2 at, int channel = 0) {
    if (at.x < 0 || at.y < 0 || at.x >= int(bitmap.width) || at.y >= int(bitmap.rows)) return 0;
    const int channels = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA ? 4 : 1;
    // Rows are stored from the top down: of 10 rows, y = 0 reads row 9.
    return float(bitmap.buffer[(int(bitmap.rows) - 1 - at.y) * bitmap.pitch + at.x * channels + channel]) / 255;
}

// Lays the bitmap on a grid of `size`, moved in by `padding`. A negative padding crops it instead.
std::vector<float> CoverageOf(const FT_Bitmap& bitmap, int channel, Int2 size, Int2 padding) {
    std::vector<float> coverage;
    coverage.reserve(size_t(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) coverage.push_back(Sample(bitmap, Int2(x, y) - padding, channel));
    return coverage;
}

/// Everything that a picture drawn from a rendered glyph comes from.
PictureKey KeyOf(std::string_view kind, const FT_Bitmap& bitmap, std::span<const uint8_t> bytes) {
    // The pixels are part of the key, so a changed font finds no outdated picture. Callers add the
    // constants that their drawing depends on, for the same reason.
    PictureKey key;
    key.AddText(kind).Add(bitmap.width).Add(bitmap.rows).Add(bitmap.pitch).Add(bitmap.pixel_mode);
    return key.Add(std::as_bytes(bytes));
}

/// A letter on its way into the atlas. The slow step, `Measure`, is taken on a worker, and not at all when the letter
/// was kept from an earlier launch.
class LetterField {
public:
    LetterField(FT_Face face, uint32_t index) {
        // A glyph that cannot be loaded, or has no ink, such as a space, leaves `_bytes` empty,
        // and Finish returns an empty picture.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0)
            return;
        _bitmap = face->glyph->bitmap;
        _bytes.assign(_bitmap.buffer, _bitmap.buffer + size_t(_bitmap.rows) * _bitmap.pitch);
        _bitmap.buffer = nullptr;  // FreeType reuses its own for the next glyph.
        // Rounded up to whole field pixels: a width of 100 with a padding of 20 on both sides
        // gives 142 / 3 = 47.
        _size = (Int2(_bitmap.width, _bitmap.rows) + 2 * Padding + Oversampling - 1) / Oversampling;
        // The lower left corner, measured from the glyph's origin on the baseline. With a top at
        // 130 and 140 rows the ink begins at -10, and the padding moves the corner further out.
        _corner = Int2(face->glyph->bitmap_left, face->glyph->bitmap_top - int(_bitmap.rows)) - Padding;
        _key = KeyOf("letter", _bitmap, _bytes).Add(Reach).Add(Oversampling);
    }

    GlyphPicture Finish() && {
        if (_bytes.empty()) return {};
        // In ems. It uses the rounded size and not the bitmap's, so the quad matches the field's
        // pixels exactly.
        const Rect bounds{_corner / Em, (_corner + Vec2(_size * Oversampling)) / Em};
        if (auto kept = PictureStore::Find(_key, _size)) return {AddToAtlas(_size, *kept), bounds};
        // Copies the key and the size, and must do so before `*this` is moved from below.
        const auto keep = [key = _key, size = _size](std::span<const uint32_t> packed) {
            PictureStore::Keep(key, size, packed);
        };
        // Shared with the drawing function, so the rendered bytes live until Measure has run.
        const auto letter = std::make_shared<LetterField>(std::move(*this));
        return {AddToAtlasLater(
                    letter->_size, [letter] { return letter->Measure(); }, keep),
                bounds};
    }

private:
    static constexpr float Em = FieldPixelsPerEm * Oversampling, Reach = Font::FieldReach * Em;
    // More than Reach even after the fraction is cut off, so the letter's field can fade out fully
    // inside its picture.
    static constexpr int Padding = int(Reach) + 1;

    std::vector<uint32_t> Measure() {
        // Set only now, when the object has reached its final place and owns the bytes there.
        _bitmap.buffer = _bytes.data();
        const Int2 large = _size * Oversampling;
        const std::vector<float> field = DistanceField(CoverageOf(_bitmap, 0, large, Int2(Padding)), large);
        // Starts at the value of the outline itself. Distances are positive outside, and each of
        // the nine samples takes away its share: nine at Reach lower 0.5 to 0, and nine at -Reach
        // raise it to 1.
        std::vector<Color> pixels(size_t(_size.x) * _size.y, Color{.a = 0.5f});
        for (int y = 0; y < large.y; ++y) {
            for (int x = 0; x < large.x; ++x) {
                const float distance = Clamp(field[y * large.x + x], -Reach, Reach);
                pixels[y / Oversampling * _size.x + x / Oversampling].a -=
                    distance / (2 * Reach * Oversampling * Oversampling);
            }
        }
        return Packed(pixels);
    }

    FT_Bitmap _bitmap{};
    std::vector<uint8_t> _bytes;
    Int2 _size;
    Vec2 _corner;
    PictureKey _key;
};

void RenderLetters(Face& face, std::span<const uint32_t> indexes) {
    for (const uint32_t index : indexes) face.Keep(index, LetterField(face.renderer, index).Finish());
}

Sprite RenderEmoji(FT_Face face, uint32_t index) {
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};
    FT_Bitmap bitmap = face->glyph->bitmap;
    // Shared, so that copies of the drawing function below use the same bytes.
    auto bytes = std::make_shared<std::vector<uint8_t>>(bitmap.buffer,
                                                        bitmap.buffer + size_t(bitmap.rows) * std::abs(bitmap.pitch));
    bitmap.buffer = nullptr;  // FreeType reuses its own for the next glyph.

    // Centres the glyph: a bitmap 136 wide gets 4 pixels on either side of the 144.
    const Int2 size(EmojiPixels), padding = (size - Int2(bitmap.width, bitmap.rows)) / 2;
    const PictureKey key = KeyOf("emoji", bitmap, *bytes).Add(size).Add(EmojiRimPixels).Add(EmojiRimColor);
    if (const auto kept = PictureStore::Find(key, size)) return AddToAtlas(size, *kept);

    // Mutable because it points its own copy of the bitmap at the bytes.
    const auto draw = [bitmap, bytes, size, padding]() mutable {
        bitmap.buffer = bytes->data();
        const std::vector<float> field = DistanceField(CoverageOf(bitmap, 3, size, padding), size);
        std::vector<Color> pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The font's colours are premultiplied, and blue comes first.
                const auto channel = [&](int which) { return Sample(bitmap, Int2(x, y) - padding, which); };
                // Full up to 5.5 pixels from the emoji's edge, half at 6 and gone at 6.5. The last
                // factor lets the rim show only where the emoji is not opaque.
                const float rim = Clamp01(EmojiRimPixels + 0.5f - field[y * size.x + x]) * (1 - channel(3));
                const Vec4 sum = Vec4(channel(2), channel(1), channel(0), channel(3)) + EmojiRimColor.ToVec4() * rim;
                // Divides the alpha out of the colours again; where nothing is drawn there is
                // nothing to divide by.
                pixels.push_back(sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : Color{.a = 0});
            }
        }
        return Packed(pixels);
    };
    return AddToAtlasLater(size, draw,
                           [key, size](std::span<const uint32_t> packed) { PictureStore::Keep(key, size, packed); });
}

}  // namespace

struct Font::Faces {
    Faces(const std::filesystem::path& lettersFile, const std::filesystem::path& emojiFile)
        : letters(libraries.freeType, lettersFile, "fonts-league-spartan"),
          emoji(libraries.freeType, emojiFile, "fonts-noto-color-emoji") {}

    /// Appends a run of characters that all come from one face.
    void ShapeRun(int first, int count, bool isEmoji) {
        hb_buffer_t* buffer = libraries.buffer;
        hb_buffer_clear_contents(buffer);
        // Gets the whole text with the run marked in it, so HarfBuzz sees the neighbouring
        // characters and its clusters count from the start of the text. The lookup in `characters`
        // below depends on that.
        hb_buffer_add_codepoints(buffer, characters.data(), int(characters.size()), first, count);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, isEmoji ? HB_SCRIPT_COMMON : HB_SCRIPT_LATIN);
        hb_shape((isEmoji ? emoji : letters).shaper, buffer, nullptr, 0);

        unsigned length = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &length);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < length; ++i) {
            // Joiners and selectors that found no use take no room, and neither does what no face can show.
            if (positions[i].x_advance == 0 || glyphs[i].codepoint == 0) continue;
            // In ems: 500 units in a font of 1000 per em give 0.5. Emoji share one fixed advance,
            // whatever their font says.
            const float advance =
                isEmoji ? EmojiAdvance : float(positions[i].x_advance) / letters.renderer->units_per_EM;
            shaped.push_back({glyphs[i].codepoint, advance, isEmoji, characters[glyphs[i].cluster] == ' '});
        }
    }

    // Must stay ahead of the faces: members are built in this order and destroyed in reverse, and
    // the faces need FreeType throughout.
    Libraries libraries;
    Face letters, emoji;
    float capHeight = 0;
    std::vector<hb_codepoint_t> characters;
    std::vector<ShapedGlyph> shaped;
};

Font::Font(const std::filesystem::path& letters, const std::filesystem::path& emoji)
    : _faces(std::make_unique<Faces>(letters, emoji)) {
    FT_Face face = _faces->letters.renderer;
    // Unscaled metrics are in font units, so no size has to be set yet; an H 700 high in an em of
    // 1000 gives 0.7.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    _faces->capHeight = float(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    FT_Set_Pixel_Sizes(face, 0, FieldPixelsPerEm * Oversampling);
    // Picks the first of the face's fixed bitmap sizes; the drawing centres it in EmojiPixels,
    // without scaling.
    FT_Select_Size(_faces->emoji.renderer, 0);
}

// Defined here because Faces is complete only in this file.
Font::~Font() = default;

Font& Font::Shared() {
    // Built on the first call. If a font cannot be read the constructor throws, and a later call
    // would try again.
    static Font font(KORVEL_TEXT_FONT, KORVEL_EMOJI_FONT);
    return font;
}

float Font::CapHeight() const {
    return _faces->capHeight;
}

// The result points into a list that the next call refills, so it must be used or copied before
// then.
std::span<const ShapedGlyph> Font::Shape(std::string_view text) {
    Faces& faces = *_faces;
    faces.shaped.clear();
    if (text.empty()) return {};

    // The shaping buffer serves as the UTF-8 decoder first. The characters have to be copied out
    // before ShapeRun clears it.
    hb_buffer_t* decoder = faces.libraries.buffer;
    hb_buffer_clear_contents(decoder);
    hb_buffer_add_utf8(decoder, text.data(), int(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(decoder, &count);
    faces.characters.clear();
    for (const hb_glyph_info_t& character : std::span(decoded, count)) faces.characters.push_back(character.codepoint);

    // Whatever the letter font lacks counts as emoji, so joiners missing there stay in one run
    // with the emoji around them.
    const auto isEmoji = [&](unsigned at) { return !faces.letters.Has(faces.characters[at]); };
    // Two letters, two emoji and a full stop make the runs 0 to 2, 2 to 4 and 4 to 5. The first
    // character always matches itself, so each run moves on by at least one.
    for (unsigned first = 0, end = 0; first < count; first = end) {
        const bool runIsEmoji = isEmoji(first);
        while (end < count && isEmoji(end) == runIsEmoji) ++end;
        faces.ShapeRun(int(first), int(end - first), runIsEmoji);
    }
    return faces.shaped;
}

const GlyphPicture& Font::Letter(uint32_t index) {
    Face& face = _faces->letters;
    // A letter takes a millisecond or two, so the everyday ones are made together and not in mid-run.
    if (face.pictures.empty()) {
        std::vector<uint32_t> everyday;
        for (char character = '!'; character <= '~'; ++character)
            everyday.push_back(FT_Get_Char_Index(face.renderer, character));
        RenderLetters(face, everyday);
    }
    if (const GlyphPicture* picture = face.Find(index)) return *picture;
    // Something is kept even when rendering fails, so the lookup below finds a picture and the
    // failure is not repeated each frame.
    RenderLetters(face, {&index, 1});
    return *face.Find(index);
}

const GlyphPicture& Font::Emoji(uint32_t index) {
    if (const GlyphPicture* picture = _faces->emoji.Find(index)) return *picture;
    // An emoji that cannot be rendered is kept as an empty sprite and not tried again.
    ReplaceEmoji(index, RenderEmoji(_faces->emoji.renderer, index));
    return *_faces->emoji.Find(index);
}

void Font::ReplaceEmoji(uint32_t index, Sprite sprite) {
    // Centred on the advance and on half the height of a capital. With a cap height of 0.7 the
    // picture spans 0 to 1.15 across and -0.225 to 0.925 upwards.
    const Vec2 center(EmojiAdvance / 2, CapHeight() / 2);
    _faces->emoji.Keep(index, {std::move(sprite), {center - EmojiSize / 2, center + EmojiSize / 2}});
}

}  // namespace engine
