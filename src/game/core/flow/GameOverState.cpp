/*
 * Pauses the game and shows the loss screen, worded for a run or for a city battle, and on restart
 * sends the player back to the menu state.
 */
#include "game/core/flow/GameOverState.h"

#include "game/city/CityBattle.h"
#include "game/services/analytics/AnalyticsManager.h"

void GameOverState::Enter(engine::Ref<GameState>) {
    manager->PauseGame();
    if (Advice) Advice->text = manager->IsIdleScene ? BattleAdvice + "\n" + CityBattle::LossAdvice() : RunAdvice;
    if (Banner) Banner->text = manager->IsIdleScene ? BattleBanner : RunBanner;
    Object().SetActive(true);
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticsManager::ProgressionEventStatus::Lose);
}

void GameOverState::Restart() {
    // Only a battle has a city to unload; a run goes straight to the switch.
    if (manager->IsIdleScene) {
        manager->UnloadIdle();
        manager->ShowRunnerMenu();
    }
    manager->SwitchState(GameStateName::Loadout);
}
