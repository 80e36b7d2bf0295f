/*
 * Decodes a .vox file held in memory into models with coloured voxels. Parse walks the chunks
 * inside MAIN once and only notes each model's size and a view of its voxel bytes; voxels are
 * decoded after the walk, when the palette and the total size are known. Cursor cuts the bytes
 * into stretches and throws a VoxError when one would run past the end. The views point into the
 * caller's buffer, which must live until Parse returns; the finished models own their data.
 */
#include "engine/storage/VoxFile.h"

#include <fmt/format.h>

#include <array>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr size_t RecordBytes = 4;  ///< Of a voxel (x, y, z, colour number) and of a palette entry (r, g, b, a).

/// By colour number; number 0 is not meant to be used.
using Palette = std::array<Vec4, 256>;

/// Takes bytes off the front of a stretch of the file, and never reads past its end.
class Cursor {
public:
    Cursor(std::string_view bytes, std::string_view name) : _bytes(bytes), _name(name) {}

    bool AtEnd() const { return _bytes.empty(); }

    // Compares with what is left instead of adding to an offset, so a huge `count` cannot wrap
    // round. On a throw nothing has been taken.
    std::string_view Take(uint64_t count) {
        if (count > _bytes.size()) {
            throw VoxError(
                fmt::format("{} is cut short: {} bytes are called for and {} are left", _name, count, _bytes.size()));
        }
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    uint32_t TakeNumber() {
        const std::string_view bytes = Take(4);
        uint32_t number = 0;
        // The lowest byte comes first: 04 01 00 00 gives 1 * 256 + 4 = 260. The cast keeps bytes
        // above 127 from turning negative where char is signed.
        for (int i = 3; i >= 0; --i) number = number << 8 | uint8_t(bytes[i]);
        return number;
    }

private:
    std::string_view _bytes;
    std::string_view _name;
};

struct Chunk {
    std::string_view id, content, children;
};

Chunk TakeChunk(Cursor& cursor) {
    const std::string_view id = cursor.Take(4);
    const uint32_t contentBytes = cursor.TakeNumber();
    const uint32_t childrenBytes = cursor.TakeNumber();
    // Braces evaluate their items from left to right, so the content is taken before the children;
    // the arguments of an ordinary call have no such order.
    return {id, cursor.Take(contentBytes), cursor.Take(childrenBytes)};
}

// Checks no bounds: the callers take the whole stretch of records first.
Vec4 RecordAt(std::string_view records, size_t index) {
    const char* record = &records[index * RecordBytes];
    return {uint8_t(record[0]), uint8_t(record[1]), uint8_t(record[2]), uint8_t(record[3])};
}

/// For files that bring none: hues a golden angle apart, so that neighbouring numbers can be told from each other.
Palette FallbackPalette() {
    Palette palette;
    for (int i = 0; i < int(palette.size()); ++i) {
        // Number 5, for example, gets hue 1.90983 - 1 = 0.90983, saturation 0.45 + 0.2 * 2 = 0.85
        // and value 1 - 0.12 * 1 = 0.88.
        const Color color =
            Color::Hsv(Repeat(float(i) * 0.381966f, 1), 0.45f + 0.2f * float(i % 3), 1 - 0.12f * float(i % 4));
        palette[i] = glm::round(color.ToVec4() * 255.0f);
    }
    return palette;
}

Palette ReadPalette(std::string_view content) {
    Palette palette{};
    // The first record is colour 1, so 255 records (1020 bytes) must be there; what follows them
    // is ignored, and entry 0 stays zero.
    const std::string_view records = Cursor(content, "the RGBA chunk").Take((palette.size() - 1) * RecordBytes);
    for (size_t number = 1; number < palette.size(); ++number) palette[number] = RecordAt(records, number - 1);
    return palette;
}

Vec3 ReadSize(std::string_view content) {
    Cursor cursor(content, "a SIZE chunk");
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) {
        const uint32_t side = cursor.TakeNumber();
        if (side > VoxFile::MaxSide) {
            throw VoxError(fmt::format("a model claims a side of {} cells, and {} is the most there can be",
                                       int32_t(side), VoxFile::MaxSide));
        }
        size[axis] = float(side);
    }
    return size;
}

VoxModel ReadModel(Vec3 size, std::string_view content, const Palette& palette) {
    Cursor cursor(content, "an XYZI chunk");
    const uint32_t count = cursor.TakeNumber();
    // Multiplied in 64 bits, since a count of 0x40000000 would wrap to 0 bytes in 32. Taking the
    // records before the reserve below also ties the memory to what the file really holds.
    const std::string_view records = cursor.Take(uint64_t(count) * RecordBytes);

    VoxModel model{size};
    model.voxels.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec4 record = RecordAt(records, i);
        // Bytes cannot be negative, so the upper end is enough: a side of 16 admits 0 to 15.
        if (glm::any(glm::greaterThanEqual(Vec3(record), size))) {
            throw VoxError(fmt::format("the voxel at {}/{}/{} lies outside its model of {} x {} x {}", record.x,
                                       record.y, record.z, size.x, size.y, size.z));
        }
        model.voxels.push_back({Vec3(record), palette[size_t(record.w)]});
    }
    return model;
}

}  // namespace

VoxFile VoxFile::Parse(std::string_view bytes) {
    if (!bytes.starts_with("VOX ")) throw VoxError("it is not a .vox file");
    Cursor cursor(bytes, "the file");
    cursor.Take(8);  // The mark and a version; the chunks that matter here are alike in all versions.
    const Chunk main = TakeChunk(cursor);
    if (main.id != "MAIN") throw VoxError("the file does not begin with a MAIN chunk");

    // The palette comes after the models that use it.
    Palette palette = FallbackPalette();
    std::optional<Vec3> size;
    std::vector<std::pair<Vec3, std::string_view>> pairs;
    for (Cursor chunks(main.children, "the MAIN chunk"); !chunks.AtEnd();) {
        const Chunk chunk = TakeChunk(chunks);
        if (chunk.id == "SIZE") {
            size = ReadSize(chunk.content);
        } else if (chunk.id == "XYZI") {
            if (!size) throw VoxError("an XYZI chunk has no SIZE chunk before it");
            pairs.emplace_back(*size, chunk.content);
            // A size serves one model, so the next XYZI needs a SIZE of its own.
            size.reset();
        } else if (chunk.id == "RGBA") {
            palette = ReadPalette(chunk.content);
        }
    }
    if (pairs.empty()) throw VoxError("the file holds no model");
    // Added up before any voxel is decoded. One model of 128 x 128 x 128 = 2,097,152 cells just
    // passes.
    int64_t cells = 0;
    for (const auto& [modelSize, content] : pairs)
        cells += int64_t(modelSize.x) * int64_t(modelSize.y) * int64_t(modelSize.z);
    if (cells > MaxCells) {
        throw VoxError(
            fmt::format("its models take {} cells between them, and {} is the most that a file may", cells, MaxCells));
    }

    VoxFile file;
    for (const auto& [modelSize, content] : pairs) file.models.push_back(ReadModel(modelSize, content, palette));
    return file;
}

VoxFile VoxFile::Read(const std::filesystem::path& path) {
    constexpr size_t MaxFileBytes = 256 << 20;
    const std::optional<std::string> bytes = ReadFile(path, MaxFileBytes);
    if (!bytes) throw VoxError("the file is missing, unreadable or too large");
    return Parse(*bytes);
}

}  // namespace engine
