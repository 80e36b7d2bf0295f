#pragma once

#include "engine/Core.h"

/// The number of the city's next special mission, which its screens call its level.
int SpecialMissionNumber();

/// Writes the number of the level to play into the text on its object, whenever that is shown: in the city, the
/// mission's.
class LevelLabel : public engine::Component {
private:
    void OnEnable() override;
};
