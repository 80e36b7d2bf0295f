/*
 * Reads the hand colours and skins from a table and paints a repeating two-colour texture for each
 * skin. The table is loaded on first use and the skin list is made once from it, so the references
 * handed out stay good. A skin's name becomes its texture id, and its pattern name picks the
 * function that decides the colour of each point.
 */
#include "content/templates/heroes/HandSkins.h"

#include "engine/render/surfaces/TextureAssets.h"
#include "engine/storage/Stores.h"

using namespace engine;

namespace templates {
namespace {

struct SkinRow {
    std::string name, pattern;
    std::vector<Color> colors;

    void Fields(Archive& archive) {
        archive("name", name)("pattern", pattern)("colors", colors);
        // Paint reads entries 0 and 1 without a check of its own.
        archive.Require(colors.size() == 2, "colors", "must hold two colours");
    }
};

struct ColourTable {
    std::vector<Color> colours;
    std::vector<SkinRow> skins;

    void Fields(Archive& archive) { archive("colours", colours)("skins", skins); }
};

const ColourTable& Table() {
    static const ColourTable table = LoadTable<ColourTable>("colours");
    return table;
}

/// Whether a point of the tile, from 0 to 1 each way, is in the pattern's second colour.
using Pattern = bool (*)(Vec2 uv);

// Whole-number factors let the tile repeat without a seam: a step of 1 in u or v adds 4, which
// Repeat takes away. At (0.1, 0) the value is 0.4, so the second colour shows.
bool Stripes(Vec2 uv) {
    return Repeat(4 * (uv.x + uv.y), 1) < 0.5f;
}
bool Waves(Vec2 uv) {
    return Repeat(3 * uv.x + 0.18f * std::sin(2 * Pi * 2 * uv.y), 1) < 0.3f;
}
bool Dots(Vec2 uv) {
    const Vec2 cell = glm::fract(uv * 4.0f) - 0.5f;
    return glm::length(cell) < 0.28f;
}
bool Checks(Vec2 uv) {
    return (int(uv.x * 4) + int(uv.y * 4)) % 2 == 0;
}
// The edge swings between 0.05 and 0.21 of a cell from its middle, five times a turn, which makes
// five points.
bool Stars(Vec2 uv) {
    const Vec2 cell = glm::fract(uv * 3.0f) - 0.5f;
    const float angle = std::atan2(cell.y, cell.x);
    return glm::length(cell) < 0.13f + 0.08f * std::cos(5 * angle);
}
bool Blobs(Vec2 uv) {
    const float field = std::sin(2 * Pi * (2 * uv.x + 0.3f * std::sin(2 * Pi * uv.y))) +
                        std::sin(2 * Pi * (2 * uv.y + 0.3f * std::sin(2 * Pi * 2 * uv.x)));
    return field > 0.4f;
}

Pattern PatternNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Pattern> Patterns[] = {
        {"stripes", Stripes}, {"waves", Waves}, {"dots", Dots}, {"checks", Checks}, {"stars", Stars}, {"blobs", Blobs}};
    for (const auto& [patternName, pattern] : Patterns)
        if (patternName == name) return pattern;
    // An unknown name is an error, not a fallback to some plain pattern.
    throw StartupError(fmt::format("colours.json: skins.pattern \"{}\" is not a pattern", name));
}

TexturePtr Paint(const SkinRow& row) {
    const Pattern pattern = PatternNamed(row.pattern);
    return Texture::Paint({128, 128}, [&](Vec2 uv) { return pattern(uv) ? row.colors[1] : row.colors[0]; },
                          {.repeat = true});
}

}  // namespace

const std::vector<Color>& HandColours() {
    return Table().colours;
}

const std::vector<SkinTexture>& HandSkins() {
    static const std::vector<SkinTexture> skins = [] {
        std::vector<SkinTexture> made;
        for (const SkinRow& row : Table().skins) {
            const std::string id = "skin/" + row.name;
            // The row is captured by copy, so the painter doesn't depend on the loop variable.
            // Registering has to come before the lookup.
            TextureAssets::Register(id, [row] { return Paint(row); });
            const TexturePtr texture = TextureAssets::Find(id);
            made.push_back({.Name = row.name, .Sprite = {texture}, .DiffuseTexture = texture});
        }
        return made;
    }();
    return skins;
}

}  // namespace templates
