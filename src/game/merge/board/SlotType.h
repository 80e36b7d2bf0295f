#pragma once

/// The kind of a hero's merge slot.
enum class SlotType : int {
    Null = 0,
    Uneffective = 1,  ///< Its level leaves the bullets alone.
    AmmoChanger = 2,  ///< Its level is the bullet level of the hero's hands.
};
