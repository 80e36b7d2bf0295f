#pragma once

#include <span>

#include "game/services/leaderboard/board/LeaderboardPlayerSlot.h"
#include "game/services/leaderboard/board/LeaderboardRankLogic.h"

namespace engine {
class UiRect;
}

namespace KorvelUtilities::Meta {

/// The rows of a board: the player's, and a few made-up ones that are used over and over as they scroll past.
class LeaderboardLayoutUI {
public:
    /// Makes the rows under `slotParent`. `data` and `rankLogic` must outlive it.
    LeaderboardLayoutUI(const LeaderboardData& data, const LeaderboardRankLogic& rankLogic, engine::UiRect& slotParent);

    const LeaderboardRankLogic& RankLogic;
    engine::Ref<LeaderboardPlayerSlot> PlayerSlot;

    /// The made-up rows, from the top down.
    const engine::List<engine::Ref<LeaderboardPlayerSlot>>& Slots() const { return _slots; }
    /// From one row to the next.
    float RowStep() const { return PlayerSlot->Height() + _leaderboardData.spacing; }

    /// Lays the rows out around the player's old place. Without a name, the stored one and the player's flag are used.
    void Fill(LeaderboardPlayerInfo playerInfo, bool sameScore);
    void Clear(bool cancel);

    /// Picks the row that the player passes next: the one just above it on a climb, just below on a fall.
    void PickRowToPass();
    /// Moves every made-up row; a positive distance is upwards. The row being passed goes twice as far, behind the
    /// player's, and the two swap places as it goes by, so that the list never shows a gap or one place twice. With
    /// `playerRises` the list moves back as far, so that the rows stay in sight and the player's row rises past them.
    void MoveRows(float distance, bool playerRises = false);
    /// Whether the first place has come down into the window, where no row can follow it.
    bool FirstPlaceInSight() const;
    /// Turns the row that has scrolled out at one end into a new player at the other.
    void RecycleRow();
    /// Scrolls the list to where a fresh one would show the new place, which near the top keeps the first place at the
    /// top of the window.
    void FrameNewPlace(float seconds);

private:
    void UpdateSlots(LeaderboardPlayerInfo playerInfo);
    void MakeUp(LeaderboardPlayerSlot& slot, int rank, float y, std::span<const std::string> taken);
    /// Two players of one name in one window would give the game away, so a name in `taken` is drawn again, a few
    /// times.
    std::string FreshName(engine::Generator& random, std::span<const std::string> taken) const;
    void ScrollDown(int rows);
    /// The row of the window that the player's takes, counted from the top: places above it fill the rows over it.
    int PlayerRowFor(int rank) const;
    int RowsDownFor(int rank) const;
    /// A passed row keeps its coins: it is the player who gained.
    void SwapPlaces(LeaderboardPlayerSlot& passed);

    const LeaderboardData& _leaderboardData;
    engine::Ref<engine::UiRect> _slotParent;
    engine::List<engine::Ref<LeaderboardPlayerSlot>> _slots;
    engine::Ref<LeaderboardPlayerSlot> _passing;
    int _playerRow = 0;
    bool _alreadyInitialized = false;
};

}  // namespace KorvelUtilities::Meta
