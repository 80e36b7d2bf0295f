#pragma once

#include "game/core/flow/Singleton.h"

/// The label that floats up from a slot when its hero gains experience.
class ExpCanvas : public PersistentSingleton<ExpCanvas> {
public:
    void PlayExpAnim(bool /*firstSlot*/) {}
};
