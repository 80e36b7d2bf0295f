#pragma once

#include "game/core/characters/RoadController.h"

namespace KorvelEngine::Scripts::Characters {

/// Carries the runner down the road, slides it sideways with the player's drag, and lets it fall into gaps. In the
/// city it only slides, twice as far.
class CharacterController : public RoadController {
private:
    void OnFrame() override;

    void Move(bool inCity);
};

}  // namespace KorvelEngine::Scripts::Characters

using KorvelEngine::Scripts::Characters::CharacterController;
