#pragma once

#include "engine/Core.h"

/// Will swap the model of a marketing scene's hand. A placeholder until those scenes come: it changes nothing yet.
class HandUpgrader : public engine::Component {
public:
    void SetLevel(int /*level*/) {}
};
