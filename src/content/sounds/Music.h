#pragma once

#include "engine/audio/AudioClip.h"

namespace sounds {

/// The one piece of music: sixteen cheerful bars in C major that loop without a seam.
engine::AudioClipPtr Music();

}  // namespace sounds
