#pragma once

#include "engine/Core.h"

/// Writes the number of the level to play into the text on its object, whenever that is shown.
class LevelLabel : public engine::Component {
private:
    void OnEnable() override;
};
