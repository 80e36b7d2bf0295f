#include "game/city/SpecialMissionPanel.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"

const engine::List<engine::Ref<engine::SceneObject>>& SpecialMissionPanel::StandPoints() const {
    return GameManager::Instance().Player->IdleStandList;
}
