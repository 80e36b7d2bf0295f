/*
 * Names each field of the saved record to the archive, those inherited from Progress included. A
 * new field of Progress needs a line here too, or it will not be kept between runs.
 */
#include "game/core/data/GameData.h"

void GameData::Fields(engine::Archive& archive) {
    // Adopt chooses its conversions by this number, so a change in what a stored value means needs
    // a higher one.
    archive("Version", Version);
    archive("Level", Level);
    archive("Coins", Coins);
    archive("TotalGainedCoins", TotalGainedCoins);
    archive("SkipIt", SkipIt);
    archive("HighScore", HighScore);
    archive("Gifts", Gifts);
    archive("GridData", GridData);
    // Adopt copies only the Progress part, so what is read here goes no further.
    archive("HighestSlotLevel", HighestSlotLevel);
    archive("VoxelObject", VoxelObject);
    archive("HeroExperience", HeroExperience);
    archive("TotalPurchasedChest", TotalPurchasedChest);
    archive("WeaponIndex", WeaponIndex);
    archive("WeaponMaxIndex", WeaponMaxIndex);
    archive("BossIndex", BossIndex);
    archive("PetIndex", PetIndex);
    archive("SkinIndex", SkinIndex);
    archive("PetsUpgradeIndexes", PetsUpgradeIndexes);
    archive("PetsMaxUpgradeIndexes", PetsMaxUpgradeIndexes);
    archive("SpawnedSquareCount", SpawnedSquareCount);
    archive("NewAreaWon", NewAreaWon);
    archive("PlacementData", PlacementData);
    // The key is spelled with a small first letter, and existing records are read by that
    // spelling.
    archive("buildingCount", buildingCount);
    archive("IdleDamageLevel", IdleDamageLevel);
    archive("IdleFireRateLevel", IdleFireRateLevel);
    archive("IdleRangeLevel", IdleRangeLevel);
    archive("BuildingCounts", BuildingCounts);
    archive("UnlockedSkins", UnlockedSkins);
    archive("CardProperties", CardProperties);
    archive("Diamonds", Diamonds);
    archive("SlotCount", SlotCount);
    archive("CurrentRankType", CurrentRankType);
}
