/*
 * Keeps a currency's amount for managers that supply the copying to and from the saved record. The
 * first frame loads that record and takes the amount from it. Each later change runs through
 * AddCurrency, which updates the texts and saves.
 */
#include "game/core/currency/CurrencyManager.h"

#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/interface/NumberFormatter.h"
#include "game/core/interface/UiFeedbackAnimation.h"

using namespace engine;

template <class T>
void CurrencyManager<T>::OnEnable() {
    RefreshCurrencyTexts();
}

template <class T>
void CurrencyManager<T>::OnFirstFrame() {
    DataManager::Instance().LoadData();
    LoadData();
    RefreshCurrencyTexts();
}

template <class T>
void CurrencyManager<T>::AddCurrency(int count) {
    _amount = AddSaturated(_amount, count);
    _currentLevelAmount = AddSaturated(_currentLevelAmount, count);
    RefreshCurrencyTexts();
    SaveData();
}

template <class T>
void CurrencyManager<T>::SpendCurrency(int count) {
    if (this->Object().IsActive()) this->Run(SpawnParticle(count));
    // Lowers the run's total as well: 5 gained and 8 spent leave it at -3.
    AddCurrency(-count);
}

template <class T>
void CurrencyManager<T>::RefreshCurrencyTexts() {
    for (const Ref<Text>& label : _currencyTexts) label->text = NumberFormatter::FormatBalance(_amount);
}

template <class T>
Sequence CurrencyManager<T>::SpawnParticle(int count) {
    if (!_uiFeedback) co_return;
    // Off until the frame ends, so that a feedback still active from an earlier spend is enabled
    // anew.
    SetActive(_uiFeedback, false);
    co_await EndOfFrame();
    _uiFeedback->SetAmount(count);
    SetActive(_uiFeedback, true);
}

// The members are defined in this source file, so another currency needs its own line here to
// link.
template class CurrencyManager<DiamondManager>;
template class CurrencyManager<SkipItManager>;
