#pragma once

#include "engine/Core.h"

/// The gun of a shooter thief.
class ThiefGun : public engine::Component {
public:
    bool canShoot = false;  ///< Set by the thief who holds it.
};
