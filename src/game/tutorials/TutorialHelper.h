#pragma once

#include "engine/Core.h"

/// Guides a new player through merging and colouring.
class TutorialHelper : public engine::Component {
private:
    void OnEnable() override;
};
