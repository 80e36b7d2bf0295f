#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Text;
}

/// Counts the coins of the current run and shows the coin balance. The balance itself belongs to DataManager.
class ScoreManager : public PersistentSingleton<ScoreManager> {
public:
    /// As a number of coins, stands for what one human is worth.
    static constexpr int OneHuman = -1;

    float _currentLevelMultiplier = 0;
    engine::List<engine::Ref<engine::Text>> _moneyTexts;

    int CurrentLevelCoin() const { return _currentLevelCoin; }
    float Multiplier() const { return _currentLevelMultiplier > 0 ? _currentLevelMultiplier : 1; }
    /// The factor by which pets raise income.
    float AdditionalRevenue() const;

    /// Adds to the run's coins only; the caller adds the same to the balance.
    void AddCoins(int number, bool addAdditionalRevenue);
    void ResetCoins() { _currentLevelCoin = 0; }
    void RefreshCoinText();

private:
    void OnFirstFrame() override;

    int _currentLevelCoin = 0;
};
