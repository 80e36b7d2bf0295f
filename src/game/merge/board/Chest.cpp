#include "game/merge/board/Chest.h"

#include "engine/ui/Text.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/GridPart.h"

using namespace engine;

void Chest::OnCreate() {
    SetActive(_fireball, true);
}

void Chest::OnEnable() {
    Object().SetLocalScale(CpiManager::Instance().CpiModeActive ? 1.3f : 0.8f);
    _fireball->SetLocalScale(1);
}

void Chest::SetLevel(int level) {
    _level = level;
    _levelText->text = std::to_string(level);
}

void Chest::SetGridPosition(Ref<GridPart> cell) {
    if (!cell) return;
    // It keeps its local scale, so that it is as large as its cell on every screen.
    Object().SetParent(cell->Object(), Keep::Local).SetLocalPosition(GridPart::CrystalPlace).SetAngles({-45, 0, 0});
}

void Chest::SendPool() {
    _poolableObject->Destroy();
    Object().SetActive(false);
}
