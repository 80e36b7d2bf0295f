#pragma once

#include "engine/render/surfaces/Sprite.h"

/// A pattern that a hand can wear.
struct SkinTexture {
    std::string Name;
    engine::Sprite Sprite;
    engine::TexturePtr DiffuseTexture, NormalTexture;
};
