#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Numbers and what is made of numbers only, whose bytes are their value.
template <typename T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Int2> || std::is_same_v<T, Color>;

/// A hash of everything that goes into drawing a picture, so that a picture drawn before can be found again by it.
class PictureKey {
public:
    PictureKey& Add(std::span<const std::byte> bytes);
    PictureKey& AddText(std::string_view text) { return Add(std::as_bytes(std::span(text))); }
    template <PlainValue T>
    PictureKey& Add(const T& value) {
        return Add(std::as_bytes(std::span(&value, 1)));
    }
    template <PlainValue T>
    PictureKey& Add(std::span<const T> values) {
        Add(values.size());
        return Add(std::as_bytes(values));
    }

    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xCBF29CE484222325;
};

/// Keeps the interface's drawn pictures on disk from one launch to the next: drawing the menu's panels, letters and
/// emoji is a good part of a launch, and reading them back takes a fraction of that. Only the window program opens
/// a folder; without one nothing is kept, so the play driver and the game's tests always draw.
namespace PictureStore {

/// Where the pictures are kept from now on; an empty path keeps none. Waits for the pictures kept so far to be written,
/// and clears out those written a month ago or more.
void Open(const std::filesystem::path& folder);

/// The picture kept under that key, if it has that size, packed as `Color::Pack` does.
std::optional<std::vector<uint32_t>> Find(const PictureKey& key, Int2 size);

/// Written on a thread of its own; the file appears whole or not at all.
void Keep(const PictureKey& key, Int2 size, std::span<const uint32_t> packed);

/// Waits until every picture kept so far, and every one still being drawn, is on the disk.
void Flush();

}  // namespace PictureStore
}  // namespace engine
