/*
 * Ends a level, or opens the menu's board, by showing one of two leaderboards and moving a state
 * that canvases follow. EndGame enters Leaderboard, the board's completion callback leads back to
 * Idle, and Demo_StateVisibilityTest refreshes its canvas on each change.
 */
#include "game/services/leaderboard/Demo_LeaderboardTest.h"

#include "engine/ui/Canvas.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"
#include "game/services/leaderboard/board/Leaderboard.h"

using namespace engine;

void Demo_LeaderboardTest::EndGame(bool loadout) {
    int& total = DataManager::Instance().TotalGainedCoins;
    const Callback<> onComplete{this, &Demo_LeaderboardTest::ChangeState, GameState::Idle};

    SetActive(leaderboard, !loadout);
    SetActive(InMenuleaderboard, loadout);
    if (loadout) {
        // A rise of one coin makes the board climb to wherever the total has got to since it last showed.
        InMenuleaderboard->Show(total - 1, total, onComplete);
        InMenuleaderboard->ShowLeaderBoard();
    } else {
        const int before = total;
        // Capped at the room left in an int: with a total of 2147483600 and a gain of 100, only 47
        // are added.
        total += std::min(GameManager::Instance().Player->GainedCoinOnLevel, std::numeric_limits<int>::max() - total);
        leaderboard->Show(before, total, onComplete);
    }
    ChangeState(GameState::Leaderboard);
}

void Demo_LeaderboardTest::ChangeState(GameState state) {
    // The new state is in place before the event goes out, because listeners read it through
    // State().
    if (std::exchange(_gameState, state) != state) stateChanged.Raise(state);
}

void Demo_StateVisibilityTest::OnCreate() {
    _adapter->stateChanged.Join(this, &Demo_StateVisibilityTest::Refresh);
    // The event tells only of changes, so the state at creation has to be applied here.
    Refresh();
}

void Demo_StateVisibilityTest::Refresh() {
    Get<Canvas>()->SetEnabled(_adapter->State() == _activeState);
}
