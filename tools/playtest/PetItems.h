#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Makes one move among the pets' items: opens the free chest or one that the gems beyond `keptGems` pay for, puts on
/// the best item of a slot, or levels up an item whose fragments allow. False when there is nothing worth doing, or
/// the pets tab is not open to the player yet.
bool TendPetItems(Driver& driver, int keptGems);

}  // namespace playtest
