/*
 * Joins the rank logic, the rows and their animation into one board. Initialize works out the
 * ranks and fills the rows; ShowAsync then saves the new place, runs the climb and, at first
 * place, promotes the player. The league stored in DataManager is the shared state that the title,
 * the rows and the list of leagues all follow, so a promotion changes it and then refills them.
 */
#include "game/services/leaderboard/board/LeaderboardLayout.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/interface/NumberFormatter.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/leaderboard/LeaderboardManager.h"

using namespace engine;

namespace KorvelUtilities::Meta {
namespace {

void ShowLeague(const LeaderboardManager::Rank& league, Image& icon, Text& name) {
    icon.sprite = league.rankIcon;
    name.text = league.rankName;
}

void Pulse(SceneObject& object) {
    // Two yoyo loops grow the object to 1.1 and bring it back, in unscaled time so that a slowed
    // or paused game does not hold it up.
    tween::Scale(object, 1.1f, 0.1f).Looped(2, Loop::Yoyo).Unscaled();
}

}  // namespace

void LeaderboardLayout::OnCreate() {
    _layoutUI.emplace(_leaderboardData, _rankLogic, *_slotParent);
    // The animation keeps references to the rows and the pace, so the rows must be built before it
    // and stay in place as long as it exists.
    _layoutAnimation.emplace(*_layoutUI, _leaderboardAnimationData);
    _layoutAnimation->rankProgressionProcessed.Join(this, [this](int step) { rankProgressionProcessed.Raise(step); });
    _layoutAnimation->rankUpdated.Join(this, [this] { rankUpdated.Raise(); });
}

void LeaderboardLayout::ShowTitle() {
    if (LeaderboardManager)
        ShowLeague(LeaderboardManager->Ranks[::LeaderboardManager::PlayersLeague()], *RankImage, *RankTitleText);
}

void LeaderboardLayout::Initialize(int previousScore, int newScore) {
    if (!_layoutUI) throw Fault("the board has never been active");
    _rankLogic.Initialize(previousScore, newScore);
    _layoutUI->Fill(_playerInfo, previousScore == newScore);
}

Sequence LeaderboardLayout::ShowAsync() {
    ShowTitle();
    // Saved before the climb, so that cutting the animation short does not lose the new place.
    _rankLogic.SaveNewRank();
    _animationCancelSource = RunAsync(_layoutAnimation->Play());
    co_await _animationCancelSource;
    if (_rankLogic.GetPlayerRank() == LeaderboardConst::firstRank) Promote();
}

void LeaderboardLayout::Hide(bool cancel) {
    _animationCancelSource.Stop();
    // A board that has never been active has no rows yet, and hiding it must still work.
    if (_layoutUI) _layoutUI->Clear(cancel);
}

void LeaderboardLayout::Promote() {
    Log::Info("Rank up");
    // The stored place was one in the league being left and would be wrong in the next.
    Prefs::Delete(LeaderboardConst::playerRankLeaderboardKey);
    // Challenger has index 7, so from there min(8, 7) leaves the player in the same league.
    const int left = ::LeaderboardManager::PlayersLeague(), reached = std::min(left + 1, int(Ranks::Challenger));
    // This has to come before the refill below, because the band's bounds and the made-up rows are
    // derived from the stored league.
    DataManager::Instance().CurrentRankType = Ranks(reached);
    if (!LeaderboardManager) return;

    // The rows were the old league's. The new one's title goes over the new one's rows, with the player at its start.
    _rankLogic.Initialize(_rankLogic.NewScore, _rankLogic.NewScore);
    // Both scores are equal now, but passing true would keep the old league's rows.
    _layoutUI->Fill(_playerInfo, false);
    ShowTitle();
    ShowLeaguesStats();
    Pulse(RankTitleText->Object());
    Pulse(RankImage->Object());
    ShowLeague(LeaderboardManager->Ranks[reached], *NewRankImage, *NewRankNameText);
    ShowLeague(LeaderboardManager->Ranks[left], *PrevRankImage, *PrevRankNameText);
    // The climb may have been cut short by a finger that is now on its way to Play.
    GameManager::Instance().ShowPopupWhenFree(NewRankPopUp);
    SoundManager::Play(&SoundManager::CrystalOrTierOrHandPopUpState);
}

void LeaderboardLayout::ShowLeaguesStats() {
    using enum League::RankStatus;
    const int current = ::LeaderboardManager::PlayersLeague();
    // Row i shows Ranks[i], so Ranks needs at least as many entries as there are rows.
    for (int i = 0; i < Leagues.Count(); ++i) {
        const League::RankStatus status = i > current ? Next : i == current ? Current : Passed;
        const auto* look = LeaderboardManager->RanksUi.Find([=](const auto& ui) { return ui.RankStatus == status; });
        const auto& league = LeaderboardManager->Ranks[i];
        // The figure is the running total and not the league's own width: widths of 100 and 200
        // give 100 and 300.
        if (look) Leagues[i]->SetLeague(league.rankIcon, league.rankName, LeaderboardManager->CoinsToFinish(i), *look);
    }
    if (!LeaguesNote) return;
    const auto coins = [](int amount) { return NumberFormatter::FormatNumber(float(amount), 2); };
    const int next = current + 1;
    // The last league has no next one to name, so its note speaks of first place instead.
    const std::string reward = next < LeaderboardManager->Ranks.Count()
                                   ? fmt::format("to enter {}", LeaderboardManager->Ranks[next].rankName)
                                   : std::string("for first place");
    LeaguesNote->text =
        fmt::format("You have {} coins. Collect {} in all {}!", coins(DataManager::Instance().TotalGainedCoins),
                    coins(LeaderboardManager->CoinsToFinish(current)), reward);
}

}  // namespace KorvelUtilities::Meta
