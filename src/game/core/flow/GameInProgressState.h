#pragma once

#include "game/core/flow/GameManager.h"

namespace engine {
class UiRect;
}

class ProgressBar;

/// A level being played, on the road or as a battle in the city. The very first one waits for a touch or an arrow key.
class GameInProgressState : public GameManager::GameState {
public:
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::SceneObject> _RunnerTutorial;  ///< The hint that shows until the player has steered.
    engine::Ref<engine::SceneObject> _addHandRvButton;
    engine::Ref<engine::UiRect> canvasRectTransform;
    engine::Ref<engine::UiRect> imageRectTransform;  ///< Follows the pointer across that canvas; may be none.

    void Enter(engine::Ref<GameState> from) override;
    std::string_view GetName() const override { return GameStateName::GameInProgress; }

    void GameOver() { manager->SwitchState(GameStateName::GameOver); }
    void Win() { manager->SwitchState(GameStateName::Win); }

private:
    void OnFrame() override;

    void OpenFire();
    void EndTutorial();
    bool HasSteered();

    float _draggedPixels = 0;  ///< Sideways, while the hint shows.
};
