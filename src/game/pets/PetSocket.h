#pragma once

#include "engine/Core.h"

/// One pet on the pets tab.
class PetSocket : public engine::Component {
public:
    int PetIndex = 1;  ///< Counted from 1.
    std::string PetName;
};
