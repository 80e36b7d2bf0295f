#pragma once

#include "engine/Core.h"

/// Swaps the model of a marketing scene's hand.
class HandUpgrader : public engine::Component {
public:
    void SetLevel(int /*level*/) {}
};
