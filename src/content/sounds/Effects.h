#pragma once

#include <string_view>
#include <vector>

#include "game/core/sound/SoundManager.h"

namespace sounds {

/// What one named effect of the sound manager sounds and feels like.
struct Effect {
    std::string_view name;
    SoundAndHaptic SoundManager::*field;
    SoundAndHaptic::HapticState haptic;
    std::vector<engine::AudioClipPtr> variants;
    bool inTurn = false;  ///< The variants climb a scale instead of being drawn by chance.
};

const std::vector<Effect>& Effects();
/// The hands' shots as the advertising scenes play them, where the fire must be heard over the hits it causes.
std::vector<engine::AudioClipPtr> FootageShots();
/// Of any button.
engine::AudioClipPtr Tap();
/// Has every button of the kit tap through `source`, and buzz lightly, as the player's settings allow. It lasts as
/// long as the source.
void SoundEveryButton(engine::AudioSource& source);
/// Of the leaderboard: ticks that start as a blur and slow down, as its rows do, and the chime where they stop.
engine::AudioClipPtr Climb();
engine::AudioClipPtr Arrival();

}  // namespace sounds
