/*
 * Adds up the coins of a run and writes DataManager's balance into the money texts.
 */
#include "game/core/currency/ScoreManager.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/interface/NumberFormatter.h"

using namespace engine;

void ScoreManager::OnFirstFrame() {
    DataManager::Instance().LoadData();
    RefreshCoinText();
}

float ScoreManager::AdditionalRevenue() const {
    return DataManager::Instance().AdditionalRevenue();
}

void ScoreManager::AddCoins(int number, bool addAdditionalRevenue) {
    // The marker is -1, so it has to become a real amount before the factor is applied.
    if (number == OneHuman) number = GameManager::Instance().HumanMoneyAmount;
    // With pets adding 20 percent, 10 coins become 12. DataManager::AddCoins rounds the same
    // product, which keeps run and balance in step.
    const int coins = RoundToInt(float(number) * (addAdditionalRevenue ? AdditionalRevenue() : 1));
    _currentLevelCoin = AddSaturated(_currentLevelCoin, coins);
    RefreshCoinText();
}

void ScoreManager::RefreshCoinText() {
    for (const Ref<Text>& label : _moneyTexts)
        label->text = NumberFormatter::FormatBalance(DataManager::Instance().Coins);
}
