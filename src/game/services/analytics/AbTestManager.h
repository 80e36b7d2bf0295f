#pragma once

#include "game/core/flow/Singleton.h"

/// Knows which side of the running A/B test the player is on.
class AbTestManager : public PersistentSingleton<AbTestManager> {
public:
    /// Every other group is the control group.
    static constexpr int TestGroup = 1;

    int _abGroup = 0;

    int AbGroup() const { return _abGroup; }
    /// Shows the add-hand buttons that the player's level allows.
    void TestV1B() {}
};
