/*
 * Ties the ticket balance to the SkipIt field of DataManager, saving after each change.
 */
#include "game/core/currency/SkipItManager.h"

#include "game/core/data/DataManager.h"

void SkipItManager::LoadData() {
    _amount = DataManager::Instance().SkipIt;
}

void SkipItManager::SaveData() {
    DataManager::Instance().SkipIt = _amount;
    DataManager::Instance().SaveData();
}
