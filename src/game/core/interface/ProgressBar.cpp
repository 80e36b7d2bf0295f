/*
 * Fills the bar with the player's z over the run's distance while a game is in progress. Level and
 * distance are read only on enabling, so a change of level shows once the object is enabled again.
 */
#include "game/core/interface/ProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"

void ProgressBar::OnEnable() {
    _currentLevel = DataManager::Instance().Level;
    // 180 at level 1, rising to 260 at level 5.
    _finishDistance = _currentLevel >= 1 && _currentLevel <= 5 ? 160 + 20 * float(_currentLevel) : 280;
    SetLevel(_currentLevel);
}

void ProgressBar::SetLevel(int level) {
    _levelText->text = std::to_string(level);
}

void ProgressBar::OnFrame() {
    if (GameManager::Instance().IsGameInProgress())
        _progressImage->fill =
            engine::Clamp01(_player->Position().z / (finishDistance > 0 ? finishDistance : _finishDistance));
}

void ProgressBar::OnDisable() {
    if (_progressImage) _progressImage->fill = 0;
}
