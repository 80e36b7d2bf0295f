#include "content/scenes/marketing/Footage.h"

#include "content/scenes/RunnerScene.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/marketing/CheatMenu.h"

namespace scenes {

void ClearForFootage(RunnerScene& s) {
    s.topBar->SetActive(false);
    s.cheats->_showHints = false;
    s.run->_RunnerTutorial = {};
}

}  // namespace scenes
