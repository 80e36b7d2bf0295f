#include "game/core/flow/LevelLabel.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"

namespace {

/// The city holds this many squares before the tile first offers a mission.
constexpr int SquaresBeforeFirstMission = 3;

}  // namespace

int SpecialMissionNumber() {
    return DataManager::Instance().SpawnedSquareCount - SquaresBeforeFirstMission;
}

void LevelLabel::OnEnable() {
    const bool inCity = GameManager::HasInstance() && GameManager::Instance().IsIdleScene;
    Get<engine::Text>()->text =
        fmt::format("LEVEL {}", inCity ? SpecialMissionNumber() : DataManager::Instance().Level);
}
