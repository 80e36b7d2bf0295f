#pragma once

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

    /// Moves every made-up row; a positive distance is upwards. Here and below, the number on the player's row follows.
    void MoveRows(float distance);
    /// Turns the row that has scrolled out at one end into a new player at the other.
    void RecycleRow();
    /// The rows that the player has just passed give way by one place, as far as the gap that the player left.
    void MakeRoom();
    /// Scrolls away the empty rows that a climb to the very top leaves above the first place.
    void ScrollToFirstPlace(float seconds);

private:
    void UpdateSlots(LeaderboardPlayerInfo playerInfo);
    void MakeUp(LeaderboardPlayerSlot& slot, int rank, float y);
    std::string FreshName();
    void ScrollDown(int rows);
    /// The place that the rows give the player: one below the row above it, or one above the row below it.
    std::optional<int> PlaceAmongRows() const;
    void ShowPlaceAmongRows();

    const LeaderboardData& _leaderboardData;
    engine::Ref<engine::UiRect> _slotParent;
    engine::List<engine::Ref<LeaderboardPlayerSlot>> _slots;
    engine::Generator _random;
    bool _alreadyInitialized = false;
};

}  // namespace KorvelUtilities::Meta
