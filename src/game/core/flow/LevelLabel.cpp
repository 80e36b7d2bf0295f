#include "game/core/flow/LevelLabel.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"

void LevelLabel::OnEnable() {
    Get<engine::Text>()->text = fmt::format("LEVEL {}", DataManager::Instance().Level);
}
