#pragma once

#include "Sculpture.h"

namespace sculptor {

// The bosses fill x -20 to 20 and y 0 to 41. At sea everything below y 10 is under water, so little bulk is put there.

Sculpture Toad();
Sculpture Crab();
Sculpture Mushroom();
Sculpture Octopus();
Sculpture Owl();
Sculpture Bull();

/// Small things to be broken in the showcase.
Sculpture Lighthouse();
Sculpture AppleTree();
Sculpture Cake();
Sculpture Rocket();
Sculpture PiggyBank();
Sculpture Cactus();
Sculpture Radio();
Sculpture Robot();

}  // namespace sculptor
