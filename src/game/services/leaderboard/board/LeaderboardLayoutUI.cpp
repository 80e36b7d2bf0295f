#include "game/services/leaderboard/board/LeaderboardLayoutUI.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/services/country/CountryApi.h"

using namespace engine;

namespace KorvelUtilities::Meta {

using namespace LeaderboardConst;

namespace {

// How many rows the list is lowered by. Usually its first row waits out of sight, ready to scroll in.
constexpr int RowsDownUsually = 1;
constexpr int RowsDownAtTheTop = 2;

}  // namespace

LeaderboardLayoutUI::LeaderboardLayoutUI(const LeaderboardData& data, const LeaderboardRankLogic& rankLogic,
                                         UiRect& slotParent)
    : RankLogic(rankLogic), _leaderboardData(data), _slotParent(slotParent), _random(Clock::Utc().milliseconds) {
    const auto newRow = [&] { return data.slotPrefab->Copy(slotParent.Object()).Get<LeaderboardPlayerSlot>(); };
    for (int i = 1; i < data.slotCount; ++i) _slots.push_back(newRow());
    PlayerSlot = newRow();
    PlayerSlot->_flagIcon->Object().SetName("PlayerFlag");
    PlayerSlot->nameChanged.Join([](const std::string& name) { Prefs::SetString(playerNameLeaderboardKey, name); });
    slotParent.size.y += RowStep() * float(data.slotCount);
}

void LeaderboardLayoutUI::Fill(LeaderboardPlayerInfo playerInfo, bool sameScore) {
    if (playerInfo.playerName.empty()) {
        playerInfo = {CountryApi::GetCountry(), Prefs::GetString(playerNameLeaderboardKey, defaultPlayerName)};
    }
    if (!_alreadyInitialized || !sameScore) UpdateSlots(std::move(playerInfo));
    _alreadyInitialized = true;
    ScrollDown(RankLogic.PlayerRank < _leaderboardData.playerSlotIndex ? RowsDownAtTheTop : RowsDownUsually);
}

void LeaderboardLayoutUI::UpdateSlots(LeaderboardPlayerInfo playerInfo) {
    const int rank = RankLogic.PlayerRank;
    const int offset = rank < _leaderboardData.playerSlotIndex ? 0 : _leaderboardData.playerSlotIndex;

    for (int i = 0; i < _slots.Count(); ++i) {
        const int row = i < offset ? i : i + 1;
        MakeUp(*_slots[i], rank + row - offset, -RowStep() * float(row));
    }
    PlayerSlot->ShowValidation(false);
    PlayerSlot->Refresh({.anchoredPosition = {0, -RowStep() * float(offset)},
                         .backgroundColors = RankLogic.GetBackgroundColorsByRank(rank, true),
                         .medal = RankLogic.GetMedalByRank(rank),
                         .playerInfo = std::move(playerInfo),
                         .rank = rank,
                         .score = RankLogic.PreviousScore,
                         .showScore = true});
}

void LeaderboardLayoutUI::MakeUp(LeaderboardPlayerSlot& slot, int rank, float y) {
    slot.Refresh({.anchoredPosition = {0, y},
                  .backgroundColors = RankLogic.GetBackgroundColorsByRank(rank, false),
                  .medal = RankLogic.GetMedalByRank(rank),
                  .playerInfo = {_leaderboardData.flagPool.Draw(_random), FreshName()},
                  .rank = rank,
                  .score = RankLogic._data.GetScoreForRank(rank)});
}

/// Two players of one name in one window would give the game away, so a name in use is drawn again, a few times.
std::string LeaderboardLayoutUI::FreshName() {
    constexpr int MostDraws = 5;
    std::string_view name;
    for (int draw = 0; draw < MostDraws; ++draw) {
        name = _leaderboardData.pseudoPool.Draw(_random, 1);
        if (name.empty() || !_slots.Find([name](const auto& slot) { return slot->PlayerName() == name; })) break;
    }
    return std::string(name);
}

void LeaderboardLayoutUI::Clear(bool cancel) {
    if (!cancel) ScrollDown(PlayerSlot->Rank() >= _leaderboardData.playerSlotIndex ? RowsDownUsually : 0);
    tween::Kill(PlayerSlot->Object());
    PlayerSlot->Object().SetLocalScale(1).SetAsLastSibling();
}

void LeaderboardLayoutUI::ScrollDown(int rows) {
    tween::Kill(_slotParent->Object());
    _slotParent->SetAnchoredPosition({0, -RowStep() * float(rows)});
}

void LeaderboardLayoutUI::MoveRows(float distance) {
    for (const auto& slot : _slots) slot->SetAnchoredPosition(slot->AnchoredPosition() + Vec2(0, distance));
    ShowPlaceAmongRows();
}

void LeaderboardLayoutUI::RecycleRow() {
    LeaderboardPlayerSlot &top = *_slots.front(), &bottom = *_slots.back();
    if (!RankLogic.RankUp) {
        MakeUp(top, bottom.Rank() + 1, bottom.AnchoredPosition().y - RowStep());
        std::ranges::rotate(_slots, _slots.begin() + 1);
    } else if (top.Rank() > firstRank) {
        MakeUp(bottom, top.Rank() - 1, top.AnchoredPosition().y + RowStep());
        std::ranges::rotate(_slots, _slots.end() - 1);
    }
    ShowPlaceAmongRows();
}

void LeaderboardLayoutUI::MakeRoom() {
    const int away = RankLogic.RankUp ? 1 : -1;
    int wanted = RankLogic.NewRank;
    for (int i = 0; i < _slots.Count(); ++i) {
        LeaderboardPlayerSlot& slot = *_slots[RankLogic.RankUp ? i : _slots.Count() - 1 - i];
        if (slot.Rank() != wanted) continue;
        wanted += away;
        slot.SetAnchoredPosition(slot.AnchoredPosition() - Vec2(0, RowStep() * float(away)));
        slot.SetRank(wanted, RankLogic.GetBackgroundColorsByRank(wanted, false), RankLogic.GetMedalByRank(wanted));
        slot.SetScore(RankLogic._data.GetScoreForRank(wanted));
    }
}

void LeaderboardLayoutUI::ShowPlaceAmongRows() {
    if (const std::optional<int> place = PlaceAmongRows()) PlayerSlot->ShowPlace(*place);
}

std::optional<int> LeaderboardLayoutUI::PlaceAmongRows() const {
    // The row that the player is passing lies under the player's own until it is half a step beyond.
    const float playerY = PlayerSlot->AnchoredPosition().y;
    const LeaderboardPlayerSlot *above = nullptr, *below = nullptr;
    for (const auto& slot : _slots) {
        const float height = slot->AnchoredPosition().y - playerY;
        if (height > RowStep() / 2 && (!above || slot->Rank() > above->Rank())) above = &*slot;
        if (height < -RowStep() / 2 && (!below || slot->Rank() < below->Rank())) below = &*slot;
    }
    if (above) return above->Rank() + 1;
    if (below) return below->Rank() - 1;
    return std::nullopt;
}

void LeaderboardLayoutUI::ScrollToFirstPlace(float seconds) {
    const int playerIndex = _leaderboardData.playerSlotIndex;
    const int emptyRows = playerIndex - RankLogic.NewRank;
    if (emptyRows <= 0 || RankLogic.PreviousRank < playerIndex) return;
    tween::MoveLocalY(_slotParent->Object(), RowStep() * float(emptyRows), seconds).Relative().Unscaled();
}

}  // namespace KorvelUtilities::Meta
