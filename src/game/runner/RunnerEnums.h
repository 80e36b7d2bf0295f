#pragma once

#include "game/runner/GateEnumType.h"
#include "game/runner/SuperHeroType.h"

/// Who asks for a hit effect or for dropped money.
enum class RequestSource : int { Undecided = 0, Bridge = 1, Human = 2 };

/// The side of the row from which a bullet leaves. Whatever is not Left counts as Right.
enum class ShootSide : int { Null = 0, Left = 1, Right = 2 };

/// The kind of a hero's merge slot.
enum class SlotType : int {
    Null = 0,
    Uneffective = 1,  ///< Its level leaves the bullets alone.
    AmmoChanger = 2,  ///< Its level is the bullet level of the hero's hands.
};
