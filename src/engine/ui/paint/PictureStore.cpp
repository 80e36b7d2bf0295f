#include "engine/ui/paint/PictureStore.h"

#include <fstream>

#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Raised whenever the way pictures are drawn changes in a way that their inputs do not show.
constexpr uint64_t Edition = 1;

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path FileOf(const PictureKey& key) {
    return Folder() / fmt::format("{:016x}", key.Value());
}

}  // namespace

PictureKey& PictureKey::Add(std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) _hash = (_hash ^ uint64_t(byte)) * 0x100000001B3;
    return *this;
}

namespace PictureStore {

void Open(const std::filesystem::path& folder) {
    Folder() = folder.empty() ? folder : folder / fmt::format("pictures-{}", Edition);
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(Folder(), ignored);
}

std::optional<std::vector<Color>> Find(const PictureKey& key, Int2 size) {
    if (Folder().empty()) return std::nullopt;
    const size_t count = size_t(size.x) * size.y;
    const std::optional<std::string> bytes = ReadFile(FileOf(key), sizeof(Int2) + 4 * count);
    // A file cut short, by a full disk or a lost power, is only a picture to draw again.
    if (!bytes || bytes->size() != sizeof(Int2) + 4 * count || std::memcmp(bytes->data(), &size, sizeof size) != 0)
        return std::nullopt;
    std::vector<Color> pixels(count);
    const char* packed = bytes->data() + sizeof(Int2);
    for (size_t i = 0; i < count; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, packed + 4 * i, 4);
        pixels[i] = Color::Unpack(pixel);
    }
    return pixels;
}

void Keep(const PictureKey& key, Int2 size, std::span<const Color> pixels) {
    if (Folder().empty()) return;
    std::string bytes(sizeof(Int2) + 4 * pixels.size(), '\0');
    std::memcpy(bytes.data(), &size, sizeof size);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t pixel = pixels[i].Pack();
        std::memcpy(bytes.data() + sizeof(Int2) + 4 * i, &pixel, 4);
    }
    // Written aside and renamed, so that a second copy of the game never reads half a picture. It need not outlive a
    // lost power, so it is not flushed to the disk.
    const std::filesystem::path file = FileOf(key), written = file.string() + ".new";
    std::ofstream(written, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    std::error_code ignored;
    std::filesystem::rename(written, file, ignored);
}

}  // namespace PictureStore
}  // namespace engine
