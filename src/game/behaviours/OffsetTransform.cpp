/*
 * Outside the city, adds the offset 0.1 seconds after enabling and restores the position saved at
 * creation on disabling.
 */
#include "game/behaviours/OffsetTransform.h"

#include "game/core/flow/GameManager.h"

namespace {

bool IsInCity() {
    return GameManager::HasInstance() && GameManager::Instance().IsIdleScene;
}

}  // namespace

void OffsetTransform::OnEnable() {
    if (!IsInCity()) Schedule(0.1f, &OffsetTransform::MoveLocalPosition);
}

void OffsetTransform::OnDisable() {
    // A shift still pending would otherwise land after the restore.
    CancelScheduled();
    if (!IsInCity()) Object().SetLocalPosition(_localPos);
}
