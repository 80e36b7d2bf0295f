#pragma once

#include "game/core/flow/GameManager.h"

/// The screen after a lost level.
class GameOverState : public GameManager::GameState {
public:
    void Enter(engine::Ref<GameState> from) override;
    std::string_view GetName() const override { return GameStateName::GameOver; }

    /// Goes back to the menu.
    void Restart();
};
