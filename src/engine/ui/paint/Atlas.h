#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/surfaces/Sprite.h"

namespace engine {

/// Finds a picture a place in the textures that letters, emoji and drawings share, so that a screen made of them is
/// one draw call. It stays there for as long as the program runs. `pixels` are rows from the bottom up.
Sprite AddToAtlas(Int2 size, std::span<const Color> pixels);
/// The same with colours packed as `Color::Pack` does, as they are kept on disk.
Sprite AddToAtlas(Int2 size, std::span<const uint32_t> packed);

/// Takes the picture's place at once and has a worker draw it meanwhile, so that the screens of a first launch are
/// built while their pictures are drawn: `draw` returns its pixels, packed, on any thread, and `drawn` is given them
/// on the main thread once they are in the atlas. The page waits for them before its pixels are read or sent.
Sprite AddToAtlasLater(Int2 size, std::function<std::vector<uint32_t>()> draw,
                       std::function<void(std::span<const uint32_t> packed)> drawn = {});
/// Waits for the pictures still being drawn, and puts them in.
void SettleAtlas();

std::vector<uint32_t> Packed(std::span<const Color> pixels);

/// Plain white, from the atlas.
const Sprite& WhiteSprite();

}  // namespace engine
