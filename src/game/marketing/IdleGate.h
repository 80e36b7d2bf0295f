#pragma once

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"

/// A gate on the idle prototype's road: what passing it does to the idle row, once a run. Its front sinks into the
/// road when passed and stands up again for the next run.
class IdleGate : public engine::Component {
public:
    static constexpr float SinkSeconds = 0.35f;

    GateEnumType kind = GateEnumType::AddWeapon;
    int count = 0;
    engine::Ref<engine::SceneObject> front;  ///< All that is seen of it.
    float sinkDepth = 2.8f;

    bool IsPassed() const { return _passed; }
    /// False when it was passed already this run.
    bool Pass();
    void StandUp();

private:
    bool _passed = false;
};
