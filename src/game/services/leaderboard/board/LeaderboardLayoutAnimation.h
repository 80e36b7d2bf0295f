#pragma once

#include "game/services/leaderboard/board/LeaderboardLayoutUI.h"

namespace KorvelUtilities::Meta {

/// The climb: the player's row lifts off the list, the others rush past under it, and it settles into its new place.
/// It goes by real time.
class LeaderboardLayoutAnimation {
public:
    /// Both must outlive it.
    LeaderboardLayoutAnimation(LeaderboardLayoutUI& layoutUI, const LeaderboardAnimationData& data)
        : _layoutUI(layoutUI), _leaderboardAnimationData(data) {}

    engine::Event<int> rankProgressionProcessed;  ///< With the number of each step, from 0.
    engine::Event<> rankUpdated;

    engine::Sequence Play();

private:
    engine::Sequence PassRows();
    engine::Sequence SlideRows(float distance, float seconds, bool playerRises);
    engine::Tween ScalePlayer(float scale, float seconds);

    LeaderboardLayoutUI& _layoutUI;
    const LeaderboardAnimationData& _leaderboardAnimationData;
};

}  // namespace KorvelUtilities::Meta
