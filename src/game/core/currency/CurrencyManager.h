#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Text;
}

class UiFeedbackAnimation;

/// A balance that is shown in texts and written through to the saved record at every change.
template <class T>
class CurrencyManager : public PersistentSingleton<T> {
public:
    engine::List<engine::Ref<engine::Text>> _currencyTexts;
    engine::Ref<UiFeedbackAnimation> _uiFeedback;  ///< Shows what was spent; may be none.

    int Amount() const { return _amount; }
    /// What was added, less what was spent, since the run began.
    int CurrentLevelAmount() const { return _currentLevelAmount; }
    bool IsEnough(int amount) const { return _amount >= amount; }

    void AddCurrency(int count);
    /// Does not check the balance: ask IsEnough first.
    void SpendCurrency(int count);
    void ResetCurrentLevelAmount() { _currentLevelAmount = 0; }
    void RefreshCurrencyTexts();

protected:
    /// Copies the amount out of the saved record.
    virtual void LoadData() = 0;
    /// Copies the amount into the record and saves it.
    virtual void SaveData() = 0;

    int _amount = 0;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    engine::Sequence SpawnParticle(int count);

    int _currentLevelAmount = 0;
};
