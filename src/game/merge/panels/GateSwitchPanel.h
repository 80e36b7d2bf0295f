#pragma once

#include "engine/Core.h"
#include "game/merge/panels/UnlockableGates.h"

/// The gates tab: the kinds of gate and the levels that unlock them.
class GateSwitchPanel : public engine::Component {
public:
    engine::List<UnlockableGates> Gates;  ///< By rising level.

    // One of each for every GateKind.
    engine::List<int> gateUnlockCount, gateTotalCount;
    engine::List<engine::Ref<engine::Text>> gateUnlockTexts;

    /// The next kind to unlock, or null.
    const UnlockableGates* NextGate() const;
    void CheckGates();

private:
    void OnEnable() override { CheckGates(); }
};
