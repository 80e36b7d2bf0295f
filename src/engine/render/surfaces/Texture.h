#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Portrait;

struct TextureOptions {
    bool repeat = false;     ///< Tiles; otherwise the edge is stretched.
    bool smooth = true;      ///< Blends between pixels; otherwise they show as squares.
    bool mipmaps = true;     ///< Stays calm when drawn small.
    bool alphaOnly = false;  ///< One byte to a pixel instead of four.

    bool operator==(const TextureOptions&) const = default;
};

/// The pixels from `min` up to, but not including, `end`.
struct PixelBox {
    Int2 min, end;

    bool IsEmpty() const { return min == end; }
};

/// A picture in plain memory, which any thread may build. Pixel (0, 0) and uv (0, 0) are at the bottom left.
/// It reaches the GPU when it is first drawn, and after that only what changes does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A clear picture.
    explicit Texture(Int2 size, TextureOptions options = {});

    /// Asks `colorAt` for each pixel, giving it the uv of the pixel's centre.
    static std::shared_ptr<Texture> Paint(Int2 size, const std::function<Color(Vec2 uv)>& colorAt,
                                          TextureOptions options = {});
    /// A picture without pixels of its own, which a camera draws into (see `Camera::target`), or else which shows
    /// the given portrait.
    static std::shared_ptr<Texture> Target(Int2 size, std::shared_ptr<const Portrait> portrait = {});

    Int2 Size() const { return _size; }
    const TextureOptions& Options() const { return _options; }
    bool IsTarget() const { return _isTarget; }
    const Portrait* ShownPortrait() const { return _portrait.get(); }
    /// For the GPU's copy: the pixels that have changed since it last asked.
    PixelBox TakeChanges() const {
        Settle();
        return std::exchange(_changes, {});
    }
    /// Has `settle` run before the pixels are next read, for those that are still being worked out elsewhere.
    void SettleBeforeReading(std::function<void()> settle) { _settle = std::move(settle); }

    Color Pixel(Int2 at) const;
    void SetPixel(Int2 at, Color color);
    /// Sets the pixels from `at` rightwards, one for each colour: far quicker than one at a time.
    void SetRow(Int2 at, std::span<const Color> colors);
    /// Colours packed as `Color::Pack` does.
    void SetRow(Int2 at, std::span<const uint32_t> packed);
    /// Rows from the bottom up, as red, green, blue and straight alpha (or alpha alone).
    std::span<const uint8_t> Bytes() const {
        Settle();
        return _bytes;
    }
    /// Counts as a change of every pixel.
    std::span<uint8_t> EditBytes();

    /// False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

private:
    int BytesPerPixel() const { return _options.alphaOnly ? 1 : 4; }
    size_t Offset(Int2 at) const;
    void Settle() const {
        if (_settle) std::exchange(_settle, nullptr)();
    }

    Int2 _size;
    TextureOptions _options;
    std::vector<uint8_t> _bytes;
    std::shared_ptr<const Portrait> _portrait;
    mutable PixelBox _changes;
    mutable std::function<void()> _settle;
    bool _isTarget = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
