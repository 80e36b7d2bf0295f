#pragma once

#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"

/// The screen after a lost level.
class GameOverState : public GameManager::GameState {
public:
    /// What the screen tells a player, after a run and after a battle in the city, where what this player can do next
    /// follows.
    engine::Ref<engine::Text> Advice;
    std::string RunAdvice, BattleAdvice;
    /// The banner, which names the special mission after a battle.
    engine::Ref<engine::Text> Banner;
    std::string RunBanner, BattleBanner;

    void Enter(engine::Ref<GameState> from) override;
    std::string_view GetName() const override { return GameStateName::GameOver; }

    /// Goes back to the menu.
    void Restart();
};
