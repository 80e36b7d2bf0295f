#pragma once

#include "engine/Core.h"

/// A gate of the bullet army: it adds or takes away columns (width) or rows (length).
class GateArmy : public engine::Component {
public:
    enum class GateArmyType { Width, Length };

    GateArmyType GateType = GateArmyType::Width;
    int Count = 0;  ///< Grows when positive, shrinks when negative.
};
