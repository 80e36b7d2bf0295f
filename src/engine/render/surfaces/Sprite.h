#pragma once

#include "engine/render/surfaces/Texture.h"

namespace engine {

/// The widths, in the texture's pixels, of the edges that keep their size when a sprite is stretched.
struct SpriteBorders {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr SpriteBorders All(float width) { return {width, width, width, width}; }
    bool operator==(const SpriteBorders&) const = default;
};

/// A rectangle of a texture: a small value, passed and copied freely. One without a texture is "no sprite".
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    SpriteBorders borders;
    float density = 1;  ///< Pixels to a unit of the interface, for the borders and the margin.
    float margin = 0;   ///< Pixels on each side that hang over an image's rectangle: room for a shadow.

    explicit operator bool() const { return texture != nullptr; }
    Vec2 PixelSize() const { return texture ? Vec2(texture->Size()) * uv.Size() : Vec2(0); }
    bool IsSliced() const { return borders != SpriteBorders{}; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
