/*
 * Loads, changes and saves the player's progress. LoadData reads the record once and either adopts
 * it, with repairs and conversions, or starts a new player. SaveData makes sure that loading has
 * happened, then writes a fresh record and, apart from it, the unlocked players. The operations in
 * between change fields in memory, so they last only once something saves. While the game runs,
 * the building counts live in the city database, not in the inherited field.
 */
#include "game/core/data/DataManager.h"

#include "engine/storage/Stores.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/data/RecordRepair.h"
#include "game/core/data/SaveLoadManager.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/pets/PetManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr std::string_view UnlockedPlayersKey = "UnlockedPlayers";
constexpr int FirstCitySquares = 4;
constexpr float LevelsPerPet = 50;
constexpr int LastPetIndex = 6;

/// A record out of range was not written by the game, so the store takes it for damage, as it does a field of the
/// wrong kind, and turns to its backup.
std::optional<GameData> ReadRecord(int petCount, const CityPlan& city) {
    // With nothing under the key, the record comes from KV.dat. The range check below does not see
    // it, so Adopt has to repair it.
    if (!SaveStore::Has(DataManager::RecordKey)) return SaveLoadManager::Load<GameData>("KV.dat");
    GameData record;
    const bool read = SaveStore::Read(DataManager::RecordKey, [&](Archive& archive) {
        // Emptied first, since a second reading, of the backup, must not keep fields from the
        // damaged copy.
        record = {};
        archive.Value(record);
        GameData repaired = record;
        RepairRecord(repaired, petCount, city);
        // Whatever RepairRecord would change counts as damage: Coins of -5 would be repaired to 0,
        // so the two copies differ and the record is refused.
        archive.Require(repaired == record, DataManager::RecordKey, "holds values out of range");
    });
    return read ? std::optional(record) : std::nullopt;
}

/// Gifts, offers and the unlock popup make crystals of about this level.
void RepairBestMerge() {
    const int best = Prefs::GetInt(PreferenceKeys::HighestCrystalIndex);
    if (const int sound = std::clamp(best, 0, HighestCrystalLevel); sound != best)
        Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, sound);
}

void AddOnce(List<std::string>& names, const std::string& name) {
    if (!names.Contains(name)) names.push_back(name);
}

}  // namespace

void DataManager::OnCreate() {
    PersistentSingleton::OnCreate();
    if (_getSavedDataOnAwake) LoadData();
}

void DataManager::OnPause(bool paused) {
    if (paused) SaveData();
}

void DataManager::OnQuit() {
    SaveData();
}

void DataManager::LoadData() {
    if (_loaded) return;
    if (const std::optional<GameData> record = ReadRecord(_petCount, {HeadquarterInitialPos, IdleDataBase.get()})) {
        Adopt(*record);
    } else {
        StartAfresh();
    }
    UnlockedPlayers = SaveStore::Load<List<std::string>>(UnlockedPlayersKey, {});
    RepairBestMerge();

    if (Level == 0) Level = 1;
    for (List<int>* perPet : {&PetsUpgradeIndexes, &PetsMaxUpgradeIndexes}) {
        // Grows only: 5 entries for 8 pets gain three zeros, while a longer list keeps its extra
        // entries.
        if (perPet->Count() < _petCount) perPet->resize(_petCount);
    }
    _loaded = true;
}

void DataManager::Adopt(const GameData& record) {
    // Takes over the shared fields alone. Version stays behind in the record, which is why the
    // conversions below ask the record for it.
    Progress::operator=(record);
    RepairRecord(*this, _petCount, {HeadquarterInitialPos, IdleDataBase.get()});
    if (IdleDataBase) IdleDataBase->SetCounts(BuildingCounts);
    // A record from before the city has no square: its city is founded as a new player's is.
    if (SpawnedSquareCount == 0) {
        FoundCity();
        if (IdleDataBase) IdleDataBase->Reset();
    }
    if (VoxelObject.empty()) VoxelObject.resize(BossPartCount);

    if (record.Version == 1) Coins = TotalGainedCoins = 0;
    // Until version 4 a tier took 32 purchases. Whole tiers carry over, at today's 16 each.
    if (record.Version <= 3) TotalPurchasedChest = FloorToInt(float(TotalPurchasedChest) * 0.03125f) * 16;
}

// Fields not set here, such as Level and Coins, keep what the scene gave them.
void DataManager::StartAfresh() {
    PetIndex = BossIndex = SkinIndex = TotalPurchasedChest = WeaponIndex = Diamonds = 0;
    buildingCount = IdleDamageLevel = IdleFireRateLevel = IdleRangeLevel = 0;
    HeroExperience = 0;
    CurrentRankType = Ranks::Bronze;
    Gifts.clear();
    PetsUpgradeIndexes.clear();
    PetsMaxUpgradeIndexes.clear();
    CardProperties.clear();
    FoundCity();
    if (IdleDataBase) IdleDataBase->Reset();
}

GameData DataManager::Record() const {
    GameData record{Progress(*this)};
    // The database holds the current counts; the inherited list may be out of date.
    if (IdleDataBase) record.BuildingCounts = IdleDataBase->Counts();
    return record;
}

void DataManager::SaveData() {
    LoadData();  // Otherwise an early save would put the scene's defaults over the player's record.
    SaveStore::Save(RecordKey, Record());
    // The second entry is written only when the list differs from the stored one.
    if (UnlockedPlayers != SaveStore::Load<List<std::string>>(UnlockedPlayersKey, {})) {
        SaveStore::Save(UnlockedPlayersKey, UnlockedPlayers);
    }
}

// Expects a real amount: ScoreManager::OneHuman is not translated here and would take a coin away.
void DataManager::AddCoins(int amount, bool addAdditionalRevenue) {
    const int coins = RoundToInt((addAdditionalRevenue ? AdditionalRevenue() : 1) * float(amount));
    Coins = AddSaturated(Coins, coins);
    int& gained = GameManager::Instance().Player->GainedCoinOnLevel;
    gained = AddSaturated(gained, coins);
    ScoreManager::Instance().RefreshCoinText();
}

void DataManager::RemoveCoins(int amount) {
    // Stops at zero: taking 50 from 30 leaves 0, with no sign to the caller that coins were short.
    Coins = std::max(0, Coins - amount);
    ScoreManager::Instance().RefreshCoinText();
}

float DataManager::AdditionalRevenue() const {
    // The buff is in percent, so a total of 25 gives 1.25.
    return 1 + PetManager::Instance().GetTotalBuffValuePerformant(PetStatType::Income) / 100;
}

void DataManager::UnlockPlayer(const std::string& player) {
    AddOnce(UnlockedPlayers, player);
}

void DataManager::UnlockSkin(const std::string& texture) {
    AddOnce(UnlockedSkins, texture);
}

// Replaces the cell with the same ID or appends a new one, so an ID is not stored twice; repair
// would drop the second.
void DataManager::SaveGridPart(const GridPart& gridPart) {
    if (::GridData* saved = GridData.Find([&](const ::GridData& cell) { return cell.ID == gridPart.ID; })) {
        *saved = gridPart.Record();
    } else {
        GridData.push_back(gridPart.Record());
    }
}

void DataManager::RemoveGridPart(const GridPart& gridPart) {
    const auto saved = std::ranges::find(GridData, gridPart.ID, &::GridData::ID);
    if (saved != GridData.end()) GridData.erase(saved);
}

void DataManager::AddGift(int level) {
    if (level == 0) {
        const int lowest = MergeManager::Instance().ChestLevel();
        const int best = Prefs::GetInt(PreferenceKeys::HighestCrystalIndex);
        // A best merge no higher than the chest level leaves no range to draw from: with chest
        // level 3 and best 2, the gift is level 3.
        level = best > lowest ? Random::Range(lowest, best) : lowest;
    }
    Gifts.push_back(level);
}

void DataManager::RemoveGift() {
    // Gifts are appended at the end, so the oldest one leaves first.
    if (!Gifts.empty()) Gifts.RemoveAt(0);
}

List<int>& DataManager::VoxelChildIndexes(int voxelIndex) {
    // Index 5 in a list of 3 makes it 6 long, with the new records empty.
    if (voxelIndex >= VoxelObject.Count()) VoxelObject.resize(voxelIndex + 1);
    return VoxelObject[voxelIndex].VoxelIndexes;
}

void DataManager::ResetVoxelObjects() {
    // The records themselves stay, so the indexes of the boss's parts remain valid.
    for (VoxelChildndex& part : VoxelObject) part.VoxelIndexes.clear();
}

void DataManager::SavePlacementData(const ::PlacementData& placementData) {
    PlacementData.push_back(placementData);
}

void DataManager::ClearPrefabData() {
    FoundCity();
    if (!IdleDataBase) return;
    // The comparison serves as the number: one builders' hut is left to place, and none of the
    // other kinds.
    for (ObjectData& kind : IdleDataBase->objectsData) kind.Count = kind.BuildingType == BuildingType::BuildersHut;
}

void DataManager::FoundCity() {
    // Must be above zero, because Adopt takes a count of 0 for a record without a city.
    SpawnedSquareCount = FirstCitySquares;
    PlacementData = {
        {HeadquarterInitialPos, BuildingType::Headquarter, ThemeType::NormalCity, 1, "Headquarter(Clone)"}};
}

std::string DataManager::GaLevelString() const {
    return fmt::format("{:03}", Level);
}

int DataManager::PetMaxIndex() const {
    // Levels 1 to 50 give 0 and level 51 gives 1; from level 301 on it stays at 6.
    return std::min(FloorToInt(float(Level - 1) / LevelsPerPet), LastPetIndex);
}
