#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Text;
}

/// The energy that starting a level costs. Below a threshold it comes back by itself, also while the game is closed;
/// gifts may lift it above.
class EnergyManager : public PersistentSingleton<EnergyManager> {
public:
    static constexpr std::string_view EnergySaveKey = "CurrentEnergy";
    static constexpr std::string_view LastPlayedSaveKey = "LastPlayTime";

    bool _isEnergyActive = false;
    int _startEnergy = 0;
    int _energyRegenThreshold = 15;
    float _energyRegenTime = 45;  ///< Minutes for each unit.

    engine::Ref<engine::Text> _currentEnergyText, _energyTimerText;
    engine::Ref<engine::SceneObject> _energyTimerParent;
    engine::Ref<engine::SceneObject> _outOfEnergyPanel;
    engine::Ref<engine::SceneObject> _mainPanel;

    bool IsEnergySystemActive() const { return _isEnergyActive; }
    int CurrentEnergy() const { return _currentEnergy; }
    bool IsEnergyEnough() const { return _currentEnergy > 0; }

    /// With none left it opens the popup instead, and locks the merge board until ActivateSelector.
    void SpendEnergy();
    void IncreaseEnergy(int amount);
    void ClearEnergyData();

    void SetActivePanel(bool active);
    void ShowPopUpEnergy();
    void HidePopUpEnergy();
    void ActivateSelector();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    double Period() const { return _energyRegenTime * 60.0; }
    bool IsBelowThreshold() const { return _currentEnergy < _energyRegenThreshold; }
    void RestoreEnergy();
    void QueNextEnergy();
    void CountDown(double seconds);
    double SecondsSlept();
    void SetEnergy(double energy);
    void UpdateText(double seconds);
    void Save() const;

    int _currentEnergy = 0;
    bool _onTimer = false;
    double _nextEnergy = 0;       ///< Seconds until the next unit.
    engine::DateTime _lastFrame;  ///< By the UTC clock, which a change of zone does not move.
};
