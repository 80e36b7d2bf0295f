#pragma once

#include "engine/Core.h"

class HandGateCPI;
class HandUpgradeGateCPI;
class HumanGroup;

/// Sets the starting numbers of a marketing scene's crowds and gates when a run starts, and sends them all down the
/// road towards the runner. The i-th value goes to the i-th object of its kind from the start of the road.
class GateValeuOverrider : public engine::Component {
public:
    float gateSpeed = 20;  ///< Of their movers, in tenths of a unit a second.
    int initialAdditiveFireRate = 50;
    engine::List<int> humanGroupPowers;
    engine::List<int> initialValues;           ///< Of the counting gates.
    engine::List<int> initialValuesHand;       ///< Of the upgrade gates: the hits that they need.
    engine::List<int> initialValuesHandModel;  ///< The level that each upgrade gate gives.

    // Found when a run starts.
    engine::List<engine::Ref<HumanGroup>> humanGroups;
    engine::List<engine::Ref<HandGateCPI>> handGateCPIs;
    engine::List<engine::Ref<HandUpgradeGateCPI>> handUpgradeCPIs;

    void GetAndSet();
    void StartMap() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Sequence SetWhenReady();
};
