#pragma once

#include "game/core/currency/CurrencyManager.h"

/// The player's gems.
class DiamondManager : public CurrencyManager<DiamondManager> {
public:
    // The windows within which cards raise the chance and the size of a drop.
    float minDiamondDropChance = 0;
    float maxDiamondDropChance = 0;
    float minDiamondDropCount = 0;
    float maxDiamondDropCount = 0;

    /// Throws a gem back along the road, and counts it when it lands.
    void GeneratDiamond(engine::Vec3 spawnPoint);

private:
    void LoadData() override;
    void SaveData() override;
};
