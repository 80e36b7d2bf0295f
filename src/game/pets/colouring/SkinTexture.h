#pragma once

#include "engine/render/surfaces/Sprite.h"

/// A pattern that a hand can wear. A button whose `DiffuseTexture` is empty is a plain colour.
struct SkinTexture {
    std::string Name;  ///< Its id among the record's unlocked skins.
    engine::Sprite Sprite;
    engine::TexturePtr DiffuseTexture, NormalTexture;
    bool RewardedLocked = false;  ///< Not unlocked yet.

    bool IsSkin() const { return DiffuseTexture != nullptr; }
};
