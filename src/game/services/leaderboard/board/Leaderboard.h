#pragma once

#include "game/services/leaderboard/board/LeaderboardFeedback.h"
#include "game/services/leaderboard/board/LeaderboardLayout.h"

namespace engine {
class Canvas;
}

namespace KorvelUtilities::Meta {

/// The front of a board: opens it, runs one showing with its sound and haptics, and closes it.
class Leaderboard : public engine::Component {
public:
    /// The first board that woke up.
    static inline engine::Ref<Leaderboard> First;

    LeaderboardConfigData _config;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Canvas> _interactionCanvas;  ///< Holds the way out, which appears after a moment.
    engine::Ref<LeaderboardLayout> _layout;
    engine::Ref<engine::SceneObject> _leaguesLayout;
    LeaderboardAudio _audio;
    engine::Ref<engine::SceneObject> RankPopup;

    /// Starts in the next frame. `onComplete` is called when the board stops.
    void Show(int previousScore, int newScore, engine::Callback<> onComplete);
    void Show(std::string playerName, engine::Sprite playerFlag, int previousScore, int newScore,
              engine::Callback<> onComplete);
    /// Cuts the showing short and plays it again.
    void Restart(int previousScore, int newScore);
    void Stop();
    /// The way out: stops the board and switches its object off.
    void Next();
    /// As the way out, whether or not it shows yet, when the player goes elsewhere; nothing while the board is away.
    void Dismiss();

    // The two pages.
    void ShowLeaderBoard();
    void ShowLeagues();

    void ShowInteractionCanvas();
    /// Moves the promotion popup out of the board, so that it can show after the board has gone.
    void SetRankPopupParent();
    bool IsVisible() const;
    bool IsInteractionCanvasVisible() const;

    int GetRankEarned(int newScore) const { return _layout->_rankLogic.GetRankEarned(newScore); }
    int GetNextRank(int previousScore, int newScore) const {
        return _layout->_rankLogic.GetNextRank(previousScore, newScore);
    }
    int GetNextRankFromStep(int previousScore, int newScore, int step) const {
        return _layout->_rankLogic.GetNextRankFromStep(previousScore, newScore, step);
    }

private:
    void OnCreate() override;

    engine::Sequence ShowAsync();
    engine::Sequence AllowSkipSoon();
    void OnRankUpdated();
    void Hide();

    LeaderboardHaptic _haptic;
    engine::SequenceHandle _interactionCanvasCancelSource;
    engine::Callback<> _leaderboardEnded;
    int _previousScore = 0, _newScore = 0;
};

}  // namespace KorvelUtilities::Meta

using KorvelUtilities::Meta::Leaderboard;
