/*
 * Runs one showing of the board. Show stores the scores and the callback, and a sequence then
 * enables the canvas a frame later, fills the layout and waits for its climb, while the layout's
 * events drive the ticks and the end sound. Stop hides the board and calls back: by itself when
 * skipping is not allowed, otherwise through Next or Dismiss.
 */
#include "game/services/leaderboard/board/Leaderboard.h"

#include "engine/ui/Canvas.h"
#include "game/core/flow/GameManager.h"

using namespace engine;

namespace KorvelUtilities::Meta {

void Leaderboard::OnCreate() {
    if (!First) First = this;
    _layout->rankProgressionProcessed.Join(this, [this](int step) { _haptic.Step(step); });
    _layout->rankUpdated.Join(this, &Leaderboard::OnRankUpdated);
}

void Leaderboard::Show(int previousScore, int newScore, Callback<> onComplete) {
    _previousScore = previousScore;
    _newScore = newScore;
    _leaderboardEnded = std::move(onComplete);
    RunAsync(ShowAsync());
}

void Leaderboard::Show(std::string playerName, Sprite playerFlag, int previousScore, int newScore,
                       Callback<> onComplete) {
    _layout->SetPlayerInfo(std::move(playerName), std::move(playerFlag));
    Show(previousScore, newScore, std::move(onComplete));
}

Sequence Leaderboard::ShowAsync() {
    co_await NextFrame();
    _canvas->SetEnabled(true);
    // The delay runs alongside the climb, not before it, so the way out can appear while the rows
    // still move.
    if (_config.allowAnimationSkip) _interactionCanvasCancelSource = RunAsync(AllowSkipSoon());
    if (LeaderboardConst::IsBetweenEnds(_layout->_rankLogic.GetPlayerRank())) {
        _audio.PlayRoll(_config.rollSFX);
        _haptic.Knock();
    }

    _layout->Initialize(_previousScore, _newScore);
    // With a threshold of 0.1, 200 places earned give a tick every 20 steps; 4 places give 0.4,
    // which rounds to 0 and means no ticks.
    _haptic._rankVibrationThreshold = RoundToInt(_config.vibrationThreshold * float(GetRankEarned(_newScore)));
    co_await _layout->ShowAsync();
    if (!_config.allowAnimationSkip) Stop();
}

Sequence Leaderboard::AllowSkipSoon() {
    co_await UnscaledSeconds(_config.delaySkipBtn);
    ShowInteractionCanvas();
}

void Leaderboard::OnRankUpdated() {
    _audio.PlayEnd(_config.endSFXOneShot);
    _haptic.Knock();
}

void Leaderboard::Restart(int previousScore, int newScore) {
    constexpr int LeastRise = 3;
    // Hide and not Stop, so that the callback does not run for the showing cut short; it is handed
    // on to the new one.
    Hide();
    Show(previousScore == 0 ? newScore - LeastRise : previousScore, newScore, _leaderboardEnded);
}

void Leaderboard::Stop() {
    Hide();
    _leaderboardEnded();
}

void Leaderboard::Hide() {
    // Without this the delayed reveal could enable the interaction canvas after the board has
    // gone.
    _interactionCanvasCancelSource.Stop();
    _layout->Hide();
    _audio.StopRoll();
    _canvas->SetEnabled(false);
    _interactionCanvas->SetEnabled(false);
}

void Leaderboard::Next() {
    // Dismiss has already stopped the board and disabled the interaction canvas when it gets here,
    // so this test keeps the callback from running twice.
    if (_config.allowAnimationSkip && IsInteractionCanvasVisible()) Stop();
    _interactionCanvasCancelSource.Stop();
    Object().SetActive(false);
}

void Leaderboard::Dismiss() {
    if (!Object().IsActive()) return;
    SetRankPopupParent();
    Stop();
    Next();
}

void Leaderboard::ShowLeaderBoard() {
    SetActive(_layout, true);
    SetActive(_leaguesLayout, false);
}

void Leaderboard::ShowLeagues() {
    _layout->ShowLeaguesStats();
    SetActive(_leaguesLayout, true);
    SetActive(_layout, false);
}

void Leaderboard::ShowInteractionCanvas() {
    _interactionCanvas->SetEnabled(true);
}

void Leaderboard::SetRankPopupParent() {
    RankPopup->SetParent(GameManager::Instance().MainUiCanvas->Object(), Keep::Local);
}

bool Leaderboard::IsVisible() const {
    return _canvas->IsEnabled();
}

bool Leaderboard::IsInteractionCanvasVisible() const {
    return _interactionCanvas->IsEnabled();
}

}  // namespace KorvelUtilities::Meta
