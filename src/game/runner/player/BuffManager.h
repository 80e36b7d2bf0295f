#pragma once

#include "engine/Core.h"
#include "game/core/flow/Singleton.h"

/// The two buffs that gates give for the rest of a run.
class BuffManager : public PersistentSingleton<BuffManager> {
public:
    bool CanPierce = false;
    bool BulletsCanSplit = false;
    bool SessionStart = false;  ///< A run or a city battle has started since the game was launched.

    void MarkSession();

private:
    void OnEnable() override;
    void OnDisable() override;
};
