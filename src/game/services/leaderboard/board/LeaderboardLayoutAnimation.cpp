#include "game/services/leaderboard/board/LeaderboardLayoutAnimation.h"

using namespace engine;

namespace KorvelUtilities::Meta {
namespace {

constexpr double FirstPlaceMilliseconds = 1500;
constexpr double BetweenPhasesMilliseconds = 300;
/// Above 1, the first steps get less than their share of the time and the last ones more.
constexpr float RankStepPower = 1.3f;

}  // namespace

Sequence LeaderboardLayoutAnimation::Play() {
    const LeaderboardAnimationData& pace = _leaderboardAnimationData;
    const LeaderboardRankLogic& ranks = _layoutUI.RankLogic;
    const Ref<LeaderboardPlayerSlot> player = _layoutUI.PlayerSlot;
    if (!LeaderboardConst::IsBetweenEnds(player->Rank())) {
        co_await Milliseconds(FirstPlaceMilliseconds);
        co_return;
    }

    player->Object().SetAsLastSibling();
    co_await ScalePlayer(pace.playerUpScaleFactor, pace.playerUpScaleDuration);
    co_await PassRows();
    player->SetScore(ranks.NewScore);

    // Each passed row has made room for the player as it went by. One more goes round, as after a step.
    co_await Milliseconds(BetweenPhasesMilliseconds);
    co_await NextFrame();
    _layoutUI.RecycleRow();
    _layoutUI.FrameNewPlace(pace.playerDownScaleDuration);
    co_await ScalePlayer(1, pace.playerDownScaleDuration);
    co_await Milliseconds(BetweenPhasesMilliseconds);

    rankUpdated.Raise();
    player->SetRank(ranks.NewRank, ranks.GetPlayerBackgroundsColors(), ranks.GetPlayerMedal());
    player->ShowValidation(true);
    co_await Milliseconds(pace.WaitingTimeInMilliSeconds());
}

Sequence LeaderboardLayoutAnimation::PassRows() {
    const LeaderboardRankLogic& ranks = _layoutUI.RankLogic;
    const int steps = ranks.PlacesToPass();
    const float distance = ranks.Climbs() ? -_layoutUI.RowStep() : _layoutUI.RowStep();
    const double start = Time::PreciseUnscaledNow();
    double planned = 0;

    for (int step = 0; step < steps; ++step) {
        rankProgressionProcessed.Raise(step);
        // A slide takes a frame at the least, so the steps after it are jumped until the plan has caught up.
        const double elapsed = Time::PreciseUnscaledNow() - start;
        const double seconds = (_leaderboardAnimationData.duration - elapsed) / std::pow(steps - step, RankStepPower);
        planned += seconds;
        _layoutUI.PickRowToPass();
        // Near the top the rows run out, and the player's row climbs the last of them.
        const bool rises = ranks.Climbs() && _layoutUI.FirstPlaceInSight();
        if (elapsed > planned) {
            _layoutUI.MoveRows(distance, rises);
        } else {
            co_await SlideRows(distance, float(seconds), rises);
        }
        _layoutUI.RecycleRow();
    }
}

Sequence LeaderboardLayoutAnimation::SlideRows(float distance, float seconds, bool playerRises) {
    for (float elapsed = 0, moved = 0; moved != distance;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        // In whole units, so that the rows stay exactly in step however many slides there are.
        const float target =
            elapsed < seconds ? std::round(distance * Eased(Ease::OutQuad, elapsed / seconds)) : distance;
        _layoutUI.MoveRows(target - std::exchange(moved, target), playerRises);
    }
}

Tween LeaderboardLayoutAnimation::ScalePlayer(float scale, float seconds) {
    return tween::Scale(_layoutUI.PlayerSlot->Object(), scale, seconds).Unscaled();
}

}  // namespace KorvelUtilities::Meta
