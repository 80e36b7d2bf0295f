#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/surfaces/Texture.h"

namespace engine {

class Archive;

/// Textures that the game lists under ids of its own, so that a save can point at one and find it again after a
/// restart, however the pictures are made. Each is painted when it is first asked for.
namespace TextureAssets {

/// An id that is listed already keeps its first recipe.
void Register(std::string id, std::function<TexturePtr()> paint);
/// None for an id that nothing listed.
TexturePtr Find(std::string_view id);
/// Empty for none, or for a texture that is not listed.
std::string IdOf(const TexturePtr& texture);

/// A field that holds a listed texture, written as its id. An id that is no longer listed reads as none.
void Field(Archive& archive, const char* key, TexturePtr& texture);

}  // namespace TextureAssets

}  // namespace engine
