#pragma once

#include "game/services/leaderboard/board/LeaderboardLayoutAnimation.h"

class LeaderboardManager;
class League;

namespace KorvelUtilities::Meta {

/// The visible board: the league's title, the rows and their climb, and the promotion that the first place earns.
class LeaderboardLayout : public engine::Component {
public:
    engine::Event<int> rankProgressionProcessed;
    engine::Event<> rankUpdated;

    engine::Ref<engine::UiRect> _slotParent;
    LeaderboardData _leaderboardData;
    LeaderboardAnimationData _leaderboardAnimationData;
    LeaderboardRankLogic _rankLogic;

    engine::Ref<::LeaderboardManager> LeaderboardManager;  ///< Without it no league is shown.
    engine::Ref<engine::Text> RankTitleText;
    engine::Ref<engine::Image> RankImage;
    engine::List<engine::Ref<League>> Leagues;
    /// Over the leagues: the player's coins, and the total that takes first place, since the list shows where each
    /// league ends and not how far the player has come.
    engine::Ref<engine::Text> LeaguesNote;

    engine::Ref<engine::SceneObject> NewRankPopUp;
    engine::Ref<engine::Image> NewRankImage, PrevRankImage;
    engine::Ref<engine::Text> NewRankNameText, PrevRankNameText;

    bool IsAnimating() const { return _animationCancelSource.IsRunning(); }
    const LeaderboardLayoutUI& Rows() const { return *_layoutUI; }

    void SetPlayerInfo(std::string name, engine::Sprite flag) { _playerInfo = {std::move(flag), std::move(name)}; }
    void Initialize(int previousScore, int newScore);
    /// Stores the new place, climbs to it, and promotes the player if it is the first, even when cut short.
    engine::Sequence ShowAsync();
    void Hide(bool cancel = false);
    /// Fills the list of leagues.
    void ShowLeaguesStats();

private:
    void OnCreate() override;
    void OnEnable() override { ShowTitle(); }

    void ShowTitle();
    void Promote();

    std::optional<LeaderboardLayoutUI> _layoutUI;
    std::optional<LeaderboardLayoutAnimation> _layoutAnimation;
    engine::SequenceHandle _animationCancelSource;
    LeaderboardPlayerInfo _playerInfo;
};

}  // namespace KorvelUtilities::Meta

using KorvelUtilities::Meta::LeaderboardLayout;
