#include "game/city/SpecialMissionPanel.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"

const engine::List<engine::Ref<engine::SceneObject>>& SpecialMissionPanel::StandPoints() const {
    return GameManager::Instance().Player->IdleStandList;
}

// Until the city battle's stands come, the panel offers no stand and starts nothing.
int SpecialMissionPanel::OpenStands() const {
    return 0;
}
void SpecialMissionPanel::TapStand(int /*index*/) {}
void SpecialMissionPanel::OnEnable() {}
void SpecialMissionPanel::OnFrame() {}
