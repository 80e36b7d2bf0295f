#pragma once

#include "engine/Core.h"
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "game/runner/GateEnumType.h"

/// A gate on the idle prototype's road: what passing it does to the idle row, once a run. Its front sinks into the
/// road when passed and stands up again for the next run. Each shot that strikes a stat gate before it is passed
/// raises its number by one, so that a red gate can be shot up to a harmless or a helpful one.
class IdleGate : public engine::Component {
public:
    static constexpr float SinkSeconds = 0.35f;

    GateEnumType kind = GateEnumType::AddWeapon;
    int count = 0;
    engine::Ref<engine::SceneObject> front;  ///< All that is seen of it.
    float sinkDepth = 2.8f;
    engine::Ref<engine::Text> value;  ///< Its large number; none on a gate that shows an icon.

    bool IsPassed() const { return _passed; }
    /// False when it was passed already this run.
    bool Pass();
    void StandUp();

    /// A shot has struck it: the number goes up and the gate pulses.
    void TakeShot();

private:
    void OnFirstFrame() override { _startCount = count; }
    void OnTriggerEnter(engine::Collider& other) override;
    void ShowCount();

    bool _passed = false;
    int _startCount = 0;
};
