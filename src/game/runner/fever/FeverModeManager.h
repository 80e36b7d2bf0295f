#pragma once

#include "engine/Core.h"
#include "game/core/flow/Singleton.h"

/// The timed fever mode, in which the row races ahead and rockets take the place of its bullets.
class FeverModeManager : public PersistentSingleton<FeverModeManager> {
public:
    bool _isInFeverMode = false;
    int FeverLevel = 0;
    float _feverMoveSpeed = 0;  ///< Units a second.

    bool IsInFeverMode() const { return _isInFeverMode; }
    float FeverMoveSpeed() const { return _feverMoveSpeed; }
    /// Does nothing in the city.
    void EndFeverMode();
};

/// The run's fever mode or that of a marketing scene. The hands hold their fire during both.
bool IsAnyFeverModeOn();
