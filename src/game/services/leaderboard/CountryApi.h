#pragma once

#include "engine/render/Sprite.h"

/// Finds out which country the player is in.
namespace CountryApi {

/// The flag of the player's country, as far as it is known.
inline engine::Sprite GetCountry() {
    return {};
}

}  // namespace CountryApi
