#pragma once

#include "game/core/currency/CurrencyManager.h"

/// The player's tickets, each of which stands in for watching one rewarded video.
class SkipItManager : public CurrencyManager<SkipItManager> {
private:
    void LoadData() override;
    void SaveData() override;
};
