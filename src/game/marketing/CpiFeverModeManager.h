#pragma once

#include "game/core/flow/Singleton.h"

/// The fever mode of the marketing scenes.
class CpiFeverModeManager : public PersistentSingleton<CpiFeverModeManager> {
public:
    bool _isInFeverMode = false;
    int BulletNo = 0;  ///< The look that bullets wear in these scenes.

    bool IsInFeverMode() const { return _isInFeverMode; }
};
