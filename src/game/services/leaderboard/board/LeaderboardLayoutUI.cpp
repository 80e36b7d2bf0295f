/*
 * Makes a handful of rows look like a whole league by keeping a window of them around the player.
 * Fill builds the window for the starting place. For each step of a climb the animation then picks
 * the row to pass, moves the rows and recycles the one at the far end. The player's row is kept
 * apart from _slots, which stay in order of place from top to bottom. FrameNewPlace finally
 * scrolls the list to where Fill would have put the new place.
 */
#include "game/services/leaderboard/board/LeaderboardLayoutUI.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/data/DataManager.h"
#include "game/services/country/CountryApi.h"

using namespace engine;

namespace KorvelUtilities::Meta {

using namespace LeaderboardConst;

namespace {

// How many rows the list is lowered by. Usually its first row waits out of sight, ready to scroll in; near the top
// the first place is in sight, with the player's row below it.
constexpr int RowsDownUsually = 1;
constexpr int RowsDownAtTheTop = 2;

}  // namespace

LeaderboardLayoutUI::LeaderboardLayoutUI(const LeaderboardData& data, const LeaderboardRankLogic& rankLogic,
                                         UiRect& slotParent)
    : RankLogic(rankLogic), _leaderboardData(data), _slotParent(slotParent) {
    const auto newRow = [&] { return data.slotPrefab->Copy(slotParent.Object()).Get<LeaderboardPlayerSlot>(); };
    // Starts at 1 because the player's row is one of the slotCount: 9 gives 8 others.
    for (int i = 1; i < data.slotCount; ++i) _slots.push_back(newRow());
    PlayerSlot = newRow();
    PlayerSlot->_flagIcon->Object().SetName("PlayerFlag");
    PlayerSlot->nameChanged.Join([](const std::string& name) { Prefs::SetString(playerNameLeaderboardKey, name); });
    slotParent.size.y += RowStep() * float(data.slotCount);
}

void LeaderboardLayoutUI::Fill(LeaderboardPlayerInfo playerInfo, bool sameScore) {
    // Without a name, a flag that was passed in is dropped as well, and both are looked up.
    if (playerInfo.playerName.empty()) {
        playerInfo = {CountryApi::GetCountry(), Prefs::GetString(playerNameLeaderboardKey, defaultPlayerName)};
    }
    if (!_alreadyInitialized || !sameScore) UpdateSlots(std::move(playerInfo));
    _alreadyInitialized = true;
    // Needed even when the rows are kept, since the last climb or Clear may have left the list
    // scrolled elsewhere.
    ScrollDown(RowsDownFor(RankLogic.PlayerRank));
}

int LeaderboardLayoutUI::PlayerRowFor(int rank) const {
    // With playerSlotIndex 5, place 1 goes to row 0 and place 4 to row 3, while place 6 and all
    // after it go to row 5.
    return std::clamp(rank - firstRank, 0, _leaderboardData.playerSlotIndex);
}

int LeaderboardLayoutUI::RowsDownFor(int rank) const {
    return PlayerRowFor(rank) < _leaderboardData.playerSlotIndex ? RowsDownAtTheTop : RowsDownUsually;
}

void LeaderboardLayoutUI::UpdateSlots(LeaderboardPlayerInfo playerInfo) {
    const int rank = RankLogic.PlayerRank;
    const int offset = _playerRow = PlayerRowFor(rank);

    // Only the rows made so far count as taken, so that a window is made the same way whatever it showed before.
    std::vector<std::string> taken;
    for (int i = 0; i < _slots.Count(); ++i) {
        // Skips the player's own row. With an offset of 5, slot 4 goes to row 4 and slot 5 to row
        // 6; for a player at 100 they show places 99 and 101.
        const int row = i < offset ? i : i + 1;
        MakeUp(*_slots[i], rank + row - offset, -RowStep() * float(row), taken);
        taken.push_back(_slots[i]->PlayerName());
    }
    PlayerSlot->ShowValidation(false);
    PlayerSlot->Refresh({.anchoredPosition = {0, -RowStep() * float(offset)},
                         .backgroundColors = RankLogic.GetBackgroundColorsByRank(rank, true),
                         .medal = RankLogic.GetMedalByRank(rank),
                         .playerInfo = std::move(playerInfo),
                         .rank = rank,
                         .score = RankLogic.StartScore,
                         .showScore = true});
}

// The seed holds the league in its upper 32 bits and the place in its lower 32, so two leagues do
// not share the draws of a place.
void LeaderboardLayoutUI::MakeUp(LeaderboardPlayerSlot& slot, int rank, float y, std::span<const std::string> taken) {
    // Drawn afresh for each place of each league, so that the players round a place are the same at every showing.
    Generator random(uint64_t(DataManager::Instance().CurrentRankType) << 32 | uint32_t(rank));
    std::string name = FreshName(random, taken);
    // A name met again at another place is the same player, so it keeps its flag.
    uint64_t byName = 14695981039346656037ull;
    // This is 64-bit FNV-1a, which depends on the name's bytes alone. The cast keeps bytes above
    // 127 from being sign-extended where char is signed.
    for (const char letter : name) byName = (byName ^ uint8_t(letter)) * 1099511628211ull;
    Generator flagOfName(byName);
    slot.Refresh({.anchoredPosition = {0, y},
                  .backgroundColors = RankLogic.GetBackgroundColorsByRank(rank, false),
                  .medal = RankLogic.GetMedalByRank(rank),
                  .playerInfo = {_leaderboardData.flagPool.Draw(flagOfName), std::move(name)},
                  .rank = rank,
                  .score = RankLogic._data.GetScoreForRank(rank)});
}

std::string LeaderboardLayoutUI::FreshName(Generator& random, std::span<const std::string> taken) const {
    constexpr int MostDraws = 5;
    std::string_view name;
    // Each retry moves the generator on. After five draws a taken name is accepted, so a small
    // pool cannot hang the loop, and an empty name ends it at once because there is nothing to
    // draw.
    for (int draw = 0; draw < MostDraws; ++draw) {
        name = _leaderboardData.pseudoPool.Draw(random, 1);
        if (name.empty() || std::ranges::find(taken, name) == taken.end()) break;
    }
    return std::string(name);
}

void LeaderboardLayoutUI::Clear(bool cancel) {
    if (!cancel) ScrollDown(PlayerSlot->Rank() >= _leaderboardData.playerSlotIndex ? RowsDownUsually : 0);
    // A climb cut short leaves the player's row enlarged. The tween has to go first, or it would
    // keep writing the scale that is reset here.
    tween::Kill(PlayerSlot->Object());
    PlayerSlot->Object().SetLocalScale(1).SetAsLastSibling();
}

void LeaderboardLayoutUI::ScrollDown(int rows) {
    // A tween from FrameNewPlace may still be running and would pull the list away from the
    // position set here.
    tween::Kill(_slotParent->Object());
    _slotParent->SetAnchoredPosition({0, -RowStep() * float(rows)});
}

void LeaderboardLayoutUI::PickRowToPass() {
    const int next = PlayerSlot->ShownPlace() + (RankLogic.Climbs() ? -1 : 1);
    const auto* row = _slots.Find([next](const auto& slot) { return slot->Rank() == next; });
    // With no row at the next place this is empty, and MoveRows then shifts all rows alike.
    _passing = row ? *row : Ref<LeaderboardPlayerSlot>();
}

bool LeaderboardLayoutUI::FirstPlaceInSight() const {
    const LeaderboardPlayerSlot& top = *_slots.front();
    const float above = top.AnchoredPosition().y - PlayerSlot->AnchoredPosition().y;
    // With playerSlotIndex 5 the limit is 4.5 row steps: first place counts as in sight at 4 rows
    // above the player but not at 5. The half row keeps small offsets from deciding it.
    return top.Rank() <= firstRank && above < RowStep() * (float(_leaderboardData.playerSlotIndex) - 0.5f);
}

void LeaderboardLayoutUI::MoveRows(float distance, bool playerRises) {
    // The list moves against its rows by the same distance. The other rows so hold still on
    // screen, and the player's row, which is not moved within the list, rises.
    if (playerRises) _slotParent->SetAnchoredPosition(_slotParent->AnchoredPosition() - Vec2(0, distance));
    const float playerY = PlayerSlot->AnchoredPosition().y;
    for (const auto& slot : _slots) {
        const bool passing = slot == _passing;
        const bool wasAbove = slot->AnchoredPosition().y > playerY;
        // The passing row covers twice the distance to get from one side of the player to the
        // other. With a row step of 100 and the player at -500, it goes from -400 to -600 while
        // the row above it comes from -300 to -400, closing the gap.
        slot->SetAnchoredPosition(slot->AnchoredPosition() + Vec2(0, passing ? 2 * distance : distance));
        // A slide is made of many small moves, and the swap belongs to the one that carries the
        // row across the player's, so it happens once in a pass.
        if (passing && wasAbove != (slot->AnchoredPosition().y > playerY)) SwapPlaces(*slot);
    }
}

void LeaderboardLayoutUI::SwapPlaces(LeaderboardPlayerSlot& passed) {
    // Read before ShowPlace overwrites it, and the passed row changes last because its old rank is
    // still needed until then. A player at 100 who passes 99 shows 99, and that row becomes 100.
    const int left = PlayerSlot->ShownPlace();
    PlayerSlot->ShowPlace(passed.Rank());
    // The count goes with the place taken, since eased on its own it ran ahead of the rows still above the player.
    const auto [least, most] = std::minmax(RankLogic.StartScore, RankLogic.NewScore);
    // The bounds are sorted because a falling score has NewScore below StartScore, and std::clamp
    // is undefined when they are reversed.
    PlayerSlot->SetScore(std::clamp(RankLogic._data.GetScoreForRank(passed.Rank()), least, most));
    passed.SetRank(left, RankLogic.GetBackgroundColorsByRank(left, false), RankLogic.GetMedalByRank(left));
}

void LeaderboardLayoutUI::RecycleRow() {
    LeaderboardPlayerSlot &top = *_slots.front(), &bottom = *_slots.back();
    // The recycled row is about to lose its name, so that name does not count as taken.
    const auto namesBesides = [this](const LeaderboardPlayerSlot& recycled) {
        std::vector<std::string> names;
        for (const auto& slot : _slots)
            if (&*slot != &recycled) names.push_back(slot->PlayerName());
        return names;
    };
    if (!RankLogic.Climbs()) {
        MakeUp(top, bottom.Rank() + 1, bottom.AnchoredPosition().y - RowStep(), namesBesides(top));
        // The rotation keeps the highest row at the front and the lowest at the back, which
        // FirstPlaceInSight and the next recycling rely on.
        std::ranges::rotate(_slots, _slots.begin() + 1);
    } else if (top.Rank() > firstRank) {
        // Once the top row is first place there is nothing above it to make up, so the rows stay
        // as they are.
        MakeUp(bottom, top.Rank() - 1, top.AnchoredPosition().y + RowStep(), namesBesides(bottom));
        std::ranges::rotate(_slots, _slots.end() - 1);
    }
}

void LeaderboardLayoutUI::FrameNewPlace(float seconds) {
    const int rank = RankLogic.NewRank;
    // The player's row still sits at _playerRow within the list, so the scroll makes up the
    // difference. With playerSlotIndex 5, a climb from row 5 to place 3 gives -(2 + 2 - 5), one
    // step up. The row then shows 4 steps down, where Fill would put place 3.
    const float y = -RowStep() * float(RowsDownFor(rank) + PlayerRowFor(rank) - _playerRow);
    const float by = y - _slotParent->AnchoredPosition().y;
    if (by != 0) tween::MoveLocalY(_slotParent->Object(), by, seconds).Relative().Unscaled();
}

}  // namespace KorvelUtilities::Meta
