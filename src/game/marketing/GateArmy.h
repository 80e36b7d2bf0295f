#pragma once

#include "engine/Core.h"

/// A gate that resizes the bullet army of the marketing scenes; the army reads it when it meets the gate.
class GateArmy : public engine::Component {
public:
    enum class GateArmyType { Width, Length };

    GateArmyType GateType = GateArmyType::Width;
    int Count = 0;  ///< Rows or columns: more when positive, fewer when negative.
};
