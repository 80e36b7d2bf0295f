#pragma once

class FeverModeProjectile;

namespace templates {

/// The fever mode's rocket of an element: 0 fire, 1 ice, 2 lightning.
FeverModeProjectile& FeverRocket(int element);

}  // namespace templates
