/*
 * Keeps a picture's bytes in rows from the bottom up and notes which box of them has changed.
 * `SetPixel` and both forms of `SetRow` end in the packed `SetRow`, which checks the range, writes
 * and widens that box; `TakeChanges` hands the box over and empties it. Readers call `Settle`
 * first, because pixels may still be awaited from elsewhere. Targets hold no bytes, and `Offset`
 * refuses them.
 */
#include "engine/render/surfaces/Texture.h"

#include <stb_image_write.h>

#include <bit>
#include <fstream>
#include <stdexcept>

namespace engine {

Texture::Texture(Int2 size, TextureOptions options)
    : _size(glm::max(size, 1)), _options(options), _bytes(size_t(_size.x) * _size.y * BytesPerPixel()) {}

std::shared_ptr<Texture> Texture::Paint(Int2 size, const std::function<Color(Vec2 uv)>& colorAt,
                                        TextureOptions options) {
    auto texture = std::make_shared<Texture>(size, options);
    for (int y = 0; y < size.y; ++y) {
        // The half pixel leads to the centre: in a picture 4 wide, the first pixel is asked for at
        // u = 0.125.
        for (int x = 0; x < size.x; ++x) texture->SetPixel({x, y}, colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Target(Int2 size, std::shared_ptr<const Portrait> portrait) {
    // Built at one pixel and given its true size afterwards, so that no memory is taken for pixels
    // it will not hold.
    auto texture = std::make_shared<Texture>(Int2(1), TextureOptions{.mipmaps = portrait != nullptr});
    texture->_size = glm::max(size, 1);
    texture->_bytes.clear();
    texture->_portrait = std::move(portrait);
    texture->_isTarget = true;
    return texture;
}

size_t Texture::Offset(Int2 at) const {
    if (_isTarget || at != glm::clamp(at, Int2(0), _size - 1)) throw std::out_of_range("A texture has no such pixel");
    // In a four-byte picture 4 wide, pixel (1, 2) starts at (2 x 4 + 1) x 4 = 36. Widening `at.y`
    // first keeps the product from overflowing an `int`.
    return (size_t(at.y) * _size.x + at.x) * BytesPerPixel();
}

Color Texture::Pixel(Int2 at) const {
    Settle();
    const uint8_t* bytes = _bytes.data() + Offset(at);
    const auto channel = [&](int index) { return float(bytes[index]) / 255; };
    return _options.alphaOnly ? Color{.a = channel(0)} : Color{channel(0), channel(1), channel(2), channel(3)};
}

void Texture::SetPixel(Int2 at, Color color) {
    SetRow(at, {&color, 1});
}

void Texture::SetRow(Int2 at, std::span<const Color> colors) {
    std::vector<uint32_t> packed(colors.size());
    std::ranges::transform(colors, packed.begin(), &Color::Pack);
    SetRow(at, packed);
}

void Texture::SetRow(Int2 at, std::span<const uint32_t> packed) {
    if (packed.empty()) return;
    const Int2 last = at + Int2(int(packed.size()) - 1, 0);
    Offset(last);  // Throws if the row runs off the picture.
    uint8_t* bytes = _bytes.data() + Offset(at);
    // An empty box lies at (0, 0), and taking the minimum with it would stretch the change to that
    // corner. Four pixels from (2, 3) give a box from (2, 3) to (6, 4); later rows widen it, along
    // with whatever lies between.
    _changes = {_changes.IsEmpty() ? at : glm::min(_changes.min, at), glm::max(_changes.end, last + 1)};
    if (BytesPerPixel() == 4) {
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(bytes, packed.data(), packed.size_bytes());  // The bytes of a packed colour are in its order.
        return;
    }
    // Alpha is the top byte of a packed colour.
    for (const uint32_t pixel : packed) *bytes++ = uint8_t(pixel >> 24);
}

std::span<uint8_t> Texture::EditBytes() {
    Settle();
    // Marked before the caller writes, so a span kept beyond the next `TakeChanges` would change
    // pixels unnoticed.
    _changes = {{0, 0}, _size};
    return _bytes;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    if (_isTarget) return false;
    Settle();
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // A PNG starts with its top row, so the rows are walked backwards.
    const uint8_t* topRow = _bytes.data() + Offset({0, _size.y - 1});
    const int stride = -_size.x * BytesPerPixel();
    // Flushing brings out errors that the stream's buffer would still hide, such as a full disk.
    return stbi_write_png_to_func(write, &out, _size.x, _size.y, BytesPerPixel(), topRow, stride) && out.flush();
}

}  // namespace engine
