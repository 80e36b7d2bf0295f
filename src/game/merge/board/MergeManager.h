#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Chest;
class CrystalPopup;
class GridPart;
class LoadoutState;
class Selector;
class WeaponStats;

/// The merge board as a whole: buying crystals, merging them, the free one on offer, and bringing the board back from
/// the saved record. Its object is active in the menu only.
class MergeManager : public PersistentSingleton<MergeManager> {
public:
    using Cells = engine::List<engine::Ref<GridPart>>;

    Cells _gridsThatCanBeCombined;                               ///< The plain cells, in the order purchases fill them.
    Cells _allGridParts;                                         ///< Those, and every hero's slot cells.
    engine::List<engine::Ref<Chest>> _chests;                    ///< Templates, from level 1 up; at least seven.
    engine::List<engine::Ref<engine::SceneObject>> _chestLines;  ///< What the tablet layout hides.
    int _unitChestPrice = 10;                                    ///< In coins, for each level of the crystal bought.
    int _maxTierLevel = 30;
    /// How far below the newest hero's lowest slot the crystals for sale may lag; 0 lets them lag any way.
    int _levelsBelowNewestHero = 0;

    engine::Ref<engine::Button> _buyButton, _battleButton, _customizeButton;
    // The buy button's three faces, and the two icons of the last.
    engine::Ref<engine::SceneObject> _buyButtonDefaultContainer, _buyButtonGiftContainer, _buyButtonRvContainer;
    engine::Ref<engine::SceneObject> _buyButtonRvContainerVideo, _buyButtonRvContainerSkipIt;
    engine::Ref<engine::Text> _priceText, _moneyText, _giftCountText;
    engine::Ref<engine::Text> _chestLevelTotalText, _chestLevelText, _chestLevelRvText;
    engine::List<engine::Ref<engine::Button>> _tutorialButtons;  ///< Those that tutorials lock.
    float _tabletButtonDrop = 170;                               ///< How far the tablet layout lowers the buttons.

    engine::Ref<engine::SceneObject> _crystalRvButton;  ///< Stands in the world, over the crystal on offer.
    engine::Ref<engine::Image> _crystalRvButtonFill;

    engine::Ref<Selector> _selector;
    engine::Ref<::WeaponStats> _weaponStats;
    engine::Ref<engine::SceneObject> _weaponsContainer;  ///< Holds the heroes' slot groups.
    engine::Ref<::CrystalPopup> _crystalPopup;
    engine::Ref<LoadoutState> _loadoutState;

    const Cells& AllGridParts() const { return _allGridParts; }
    const Cells& GetMergeGrids() const { return _gridsThatCanBeCombined; }
    engine::Ref<engine::Button> GetBuyButton() const { return _buyButton; }
    engine::Ref<engine::Button> GetCustomizeButton() const { return _customizeButton; }
    const engine::List<engine::Ref<engine::Button>>& TutorialButtons() const { return _tutorialButtons; }
    engine::Ref<Selector> GetSelector() const { return _selector; }
    engine::Ref<::WeaponStats> WeaponStats() const { return _weaponStats; }
    engine::Ref<::CrystalPopup> CrystalPopup() const { return _crystalPopup; }

    // The board

    engine::Ref<GridPart> FindGrid(std::string_view id) const;
    /// The first plain cell that is neither taken nor under the offer, if any.
    engine::Ref<GridPart> _emptyGrid() const;
    /// Which of so many templates a level wears. Levels past the last take the last seven in turn.
    static int LookOfLevel(int level, int templateCount);
    /// A crystal from its pool, lying nowhere yet.
    Chest& GetChest(int level) const;
    /// Makes one crystal of the next level on `second`, if the two are equal.
    void MergeChest(GridPart& first, GridPart& second);
    void LoadGridData();
    /// Two rows of six in place of three of four. There is no way back.
    void ReadyTabletUI();
    void SlideMergeArea(bool left);

    // Buying

    static constexpr int TierChestCount() { return 16; }
    /// The level of the crystal that a purchase gives.
    int ChestLevel() const;
    /// Whether a press of the buy button gives a crystal for a gift or for coins.
    bool CanBuyOutright() const { return _emptyGrid() && (_hasGift() || _hasMoney()); }
    /// The buy button: a waiting gift first, then coins, then a ticket, then a video.
    void BuyChest();
    void BuyNewChest(GridPart& target, bool removeCoins, std::optional<int> level = {});
    /// Raises every crystal on a plain cell to the level that can be bought.
    void UpdateMinimumCrystals();
    /// Skips to the first purchase of the next level.
    void TierUp();
    void EnableRv() { _rvActive = true; }
    void SetButton();
    void RefreshChestLevelText();

    // The free crystal

    bool RvOnSlot() const;
    engine::Ref<GridPart> RvSlot() const { return _rvSlot; }
    /// The offered crystal only lies on its cell, which stays empty and yet takes nothing.
    bool IsOfferedOn(const GridPart& cell) const;
    /// Withdraws the offer; the next follows after a while.
    void FreeRvChest();
    /// Gives the player the crystal on offer, if one still is.
    void GetRvChest();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void KeepUpWithNewestHero();

    int _currentChestPrice() const { return _unitChestPrice * ChestLevel(); }
    bool _hasMoney() const;
    bool _hasGift() const;
    bool _canPurchaseChest() const { return _emptyGrid() && (_hasMoney() || _hasGift() || _rvActive); }
    bool IsFree(const GridPart& cell) const;
    engine::Ref<GridPart> _emptyRandomGrid() const;

    void PlaceNewChest(GridPart& cell, int level) const;
    void BuyWithoutCoins(GridPart& target);
    void OnVideoWatched(engine::Ref<GridPart> target);
    void CountPurchase();
    void OfferVideoSoon();
    void Celebrate(std::string_view kind) const;

    bool IsOnShow() const;
    void RestartOffers();
    engine::Sequence SpawnRvChest(float delay);

    bool _rvActive = false;  ///< A video or a ticket is offered in place of the coins that are missing.
    int _totalPurchasedChest = 0;
    bool _tabletUiReady = false;
    engine::SequenceHandle _offerCycle;
    engine::Ref<Chest> _rvChest;
    engine::Ref<GridPart> _rvSlot;
    engine::Tween _rvChestTween;
};
