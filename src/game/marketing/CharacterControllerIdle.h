#pragma once

#include "game/core/characters/RoadController.h"

namespace KorvelEngine::Scripts::Characters {

/// Carries the idle prototype's row down its road while that prototype is in play: forward on its own, sideways
/// within the road with the drag, and into a gap to lose.
class CharacterControllerIdle : public RoadController {
private:
    void OnFrame() override;

    void Move();
};

}  // namespace KorvelEngine::Scripts::Characters

using KorvelEngine::Scripts::Characters::CharacterControllerIdle;
