#pragma once

#include "engine/Core.h"

/// A jolt of whichever view the player is looking through.
struct ScreenShake {
    float degrees = 1;
    float seconds = 0.3f;

    void Play() const;
};

/// Lets a boss model's animation rattle the player.
class FpsBoss : public engine::Component {
public:
    ScreenShake _screenShake;

    void Shake();
};
