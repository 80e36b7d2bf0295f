#include "game/services/energy/EnergyManager.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/interface/CountdownText.h"
#include "game/core/interface/NumberFormatter.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"

using namespace engine;

namespace {

/// Negative when the clock has been set back.
double SecondsSinceSave() {
    const DateTime now = Clock::Local();
    return now - SaveStore::Load(EnergyManager::LastPlayedSaveKey, now);
}

void AllowMerging(bool allowed) {
    if (const Ref<Selector> selector = MergeManager::Instance().GetSelector()) selector->SetCanSelect(allowed);
}

}  // namespace

void EnergyManager::OnFirstFrame() {
    if (!_isEnergyActive) {
        Object().SetActive(false);
        SetActive(_mainPanel, false);
        return;
    }
    _lastFrame = Clock::Utc();
    RestoreEnergy();
}

void EnergyManager::RestoreEnergy() {
    SetEnergy(SaveStore::Load(EnergySaveKey, _startEnergy));
    if (!IsBelowThreshold()) return;
    SetEnergy(std::min<double>(_currentEnergy + std::trunc(SecondsSinceSave() / Period()), _energyRegenThreshold));
    if (IsBelowThreshold()) QueNextEnergy();
}

void EnergyManager::QueNextEnergy() {
    // A clock set back has cost its units already; the wait for the next one is never longer than one.
    _nextEnergy = Period() - std::trunc(std::fmod(std::max(SecondsSinceSave(), 0.0), Period()));
    _onTimer = true;
}

void EnergyManager::OnFrame() {
    const double slept = SecondsSlept();
    if (_onTimer) CountDown(Time::Delta() + slept);
    SetActive(_energyTimerParent, _onTimer && IsBelowThreshold());
}

/// The time since the last frame that no frame accounts for: the game was in the background, or the device asleep.
double EnergyManager::SecondsSlept() {
    constexpr double LongestFrame = 1;
    const DateTime now = Clock::Utc();
    const double gap = now - std::exchange(_lastFrame, now) - Time::UnscaledDelta();
    return gap > LongestFrame ? gap : 0;
}

void EnergyManager::CountDown(double seconds) {
    _nextEnergy -= seconds;
    if (_nextEnergy <= 0) {
        // A countdown that gifts have overtaken still pays its one unit.
        const double overdue = -_nextEnergy, room = std::max(_energyRegenThreshold - _currentEnergy, 1);
        // The next countdown is set before the unit is saved, since the save keeps where it stands.
        _nextEnergy = Period() - std::fmod(overdue, Period());
        IncreaseEnergy(int(std::min(1 + overdue / Period(), room)));
        _onTimer = IsBelowThreshold();
    }
    UpdateText(_nextEnergy);
}

void EnergyManager::SpendEnergy() {
    if (!IsEnergyEnough()) {
        ShowPopUpEnergy();
        AllowMerging(false);
        return;
    }
    SetEnergy(_currentEnergy - 1);
    if (!_onTimer) QueNextEnergy();
    Save();
}

void EnergyManager::IncreaseEnergy(int amount) {
    if (amount != 1) Log::Warning("{} Energy Restored", amount);
    SetEnergy(double(_currentEnergy) + amount);
    Save();
}

void EnergyManager::SetEnergy(double energy) {
    _currentEnergy = int(std::clamp<double>(energy, 0, std::numeric_limits<int>::max()));
    if (_currentEnergyText) _currentEnergyText->text = NumberFormatter::FormatBalance(_currentEnergy);
}

void EnergyManager::UpdateText(double seconds) {
    if (_energyTimerText) _energyTimerText->text = CountdownText(seconds);
}

void EnergyManager::Save() const {
    if (!_isEnergyActive) return;  // What is stored was never read.
    SaveStore::Save(EnergySaveKey, _currentEnergy);
    // A running countdown is stored as the moment its period began, so that a quit at any time, even mid-run, costs
    // the player none of the wait already served: the next launch counts on from there.
    const DateTime now = Clock::Local();
    SaveStore::Save(LastPlayedSaveKey, _onTimer ? now.AddSeconds(_nextEnergy - Period()) : now);
}

void EnergyManager::ClearEnergyData() {
    SaveStore::Delete(EnergySaveKey);
    SaveStore::Delete(LastPlayedSaveKey);
}

void EnergyManager::SetActivePanel(bool active) {
    if (_isEnergyActive) SetActive(_mainPanel, active);
}

void EnergyManager::ShowPopUpEnergy() {
    GameManager::Instance().ShowPopup(_outOfEnergyPanel);
}

void EnergyManager::HidePopUpEnergy() {
    GameManager::Instance().HidePopup(_outOfEnergyPanel);
}

void EnergyManager::ActivateSelector() {
    AllowMerging(true);
}
