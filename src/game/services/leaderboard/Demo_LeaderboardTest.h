#pragma once

#include "engine/Core.h"

namespace KorvelUtilities::Meta {

class Leaderboard;

/// Stands between the game and its two boards: it picks the board and tells it the scores.
class Demo_LeaderboardTest : public engine::Component {
public:
    enum class GameState { Idle, Playing, Leaderboard };

    engine::Ref<Meta::Leaderboard> leaderboard;  ///< The one shown after a level.
    engine::Ref<Meta::Leaderboard> InMenuleaderboard;
    engine::Event<GameState> stateChanged;

    GameState State() const { return _gameState; }
    void StartGame() { ChangeState(GameState::Playing); }
    /// After a level, this is where the run's coins join the total.
    void EndGame(bool loadout);
    void ChangeState(GameState state);

private:
    GameState _gameState = GameState::Idle;
};

/// Shows the canvas of its object in one state of the adapter only.
class Demo_StateVisibilityTest : public engine::Component {
public:
    engine::Ref<Demo_LeaderboardTest> _adapter;
    Demo_LeaderboardTest::GameState _activeState = Demo_LeaderboardTest::GameState::Idle;

private:
    void OnCreate() override;

    void Refresh();
};

}  // namespace KorvelUtilities::Meta

using KorvelUtilities::Meta::Demo_LeaderboardTest;
using KorvelUtilities::Meta::Demo_StateVisibilityTest;
