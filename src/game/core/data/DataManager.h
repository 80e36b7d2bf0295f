#pragma once

#include "game/core/data/GameData.h"
#include "game/core/flow/Singleton.h"

class GridPart;
class ObjectsDatabaseSO;

namespace KorvelEngine::Scripts::Managers {

/// Holds the player's progress while the game runs. It loads the record once, and saves it when asked, on pause and on
/// quitting; no other operation saves. Whatever a scene sets on it is what a new player starts with.
class DataManager : public PersistentSingleton<DataManager>, public Progress {
public:
    static constexpr std::string_view RecordKey = "AllGameData";
    /// The most voxel objects that a boss is made of.
    static constexpr int BossPartCount = 18;

    bool _getSavedDataOnAwake = true;
    int _initialCoins = 0;
    int _initialDiamonds = 0;
    int _petCount = 8;
    engine::List<std::string> UnlockedPlayers;         ///< Saved beside the record, under a key of its own.
    engine::List<engine::Int3> HeadquarterInitialPos;  ///< The cells it covers in a new city.
    std::shared_ptr<ObjectsDatabaseSO> IdleDataBase;

    /// Does nothing after the first call, so anyone about to read progress may call it.
    void LoadData();
    void SaveData();
    /// The progress as it would be saved now.
    GameData Record() const;

    /// Also counts towards the coins that the row has gained in this level.
    void AddCoins(int amount, bool addAdditionalRevenue);
    void RemoveCoins(int amount);
    void ResetCoins() { Coins = _initialCoins; }
    /// The factor by which pets raise income.
    float AdditionalRevenue() const;

    void UnlockPlayer(const std::string& player);
    bool CheckPlayer(const std::string& player) const { return UnlockedPlayers.Contains(player); }
    void UnlockSkin(const std::string& texture);
    bool CheckSkin(const std::string& texture) const { return UnlockedSkins.Contains(texture); }

    void SaveGridPart(const GridPart& gridPart);
    void RemoveGridPart(const GridPart& gridPart);
    /// Level 0 asks for a crystal between what the player can buy and the best they have merged.
    void AddGift(int level);
    void RemoveGift();

    /// What a part of the boss has lost. An old or damaged save may hold fewer records than the boss has parts: those
    /// that it lacks are made empty here, where they are first needed.
    engine::List<int>& VoxelChildIndexes(int voxelIndex);
    void AddVoxelChildIndex(int voxelIndex, int childIndex) { VoxelChildIndexes(voxelIndex).push_back(childIndex); }
    void ResetVoxelObjects();

    void SavePlacementData(const ::PlacementData& placementData);
    /// Takes the city back to its headquarters alone.
    void ClearPrefabData();

    /// The level as analytics names it, such as "007".
    std::string GaLevelString() const;
    /// The index of the next pet to unlock.
    int PetMaxIndex() const;

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Adopt(const GameData& record);
    void StartAfresh();
    void FoundCity();

    bool _loaded = false;
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::DataManager;
