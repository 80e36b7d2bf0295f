#pragma once

#include "game/core/flow/Singleton.h"

/// The energy that starting a level costs.
class EnergyManager : public PersistentSingleton<EnergyManager> {
public:
    bool _isEnergyActive = false;

    bool IsEnergyEnough() const { return _currentEnergy > 0; }
    void SpendEnergy() { --_currentEnergy; }
    void IncreaseEnergy(int amount) { _currentEnergy += amount; }
    void ShowPopUpEnergy() {}
    void HidePopUpEnergy() {}
    void SetActivePanel(bool /*shown*/) {}

private:
    int _currentEnergy = 0;
};
