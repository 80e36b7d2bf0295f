/*
 * Sets the local position and scale outright from how far the row has passed, so the object must
 * rest at local zero and scale 1.
 */
#include "game/runner/gates/SinkBehindRow.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void SinkBehindRow::OnLateFrame() {
    const Ref<Player> row = GameManager::Instance().Player;
    const float passedBy = row && row->Object().IsActive() ? row->Position().z + _ahead - Position().z : 0;
    // With the default 1.6, a row 0.8 past gives one half.
    const float gone = SmoothStep(passedBy / _over);
    const Vec3 place = axis::Down * _depth * gone;
    if (place != Object().LocalPosition()) Object().SetLocalPosition(place);
    const Vec3 scale(_shrink ? 1 - gone : 1);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}
