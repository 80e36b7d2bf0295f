#pragma once

#include <span>
#include <vector>

#include "engine/render/surfaces/Sprite.h"

namespace engine {

/// Finds a picture a place in the textures that letters, emoji and drawings share, so that a screen made of them is
/// one draw call. It stays there for as long as the program runs. `pixels` are rows from the bottom up.
Sprite AddToAtlas(Int2 size, std::span<const Color> pixels);
/// The same with colours packed as `Color::Pack` does, as they are kept on disk.
Sprite AddToAtlas(Int2 size, std::span<const uint32_t> packed);

std::vector<uint32_t> Packed(std::span<const Color> pixels);

/// Plain white, from the atlas.
const Sprite& WhiteSprite();

}  // namespace engine
