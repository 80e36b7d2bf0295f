#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Goes to the pets tab, as a player would once it has something for them: to choose the newest pet that is open,
/// and to buy its next evolution when the gems cover it. Comes back to the home tab. False when nothing changed.
bool TendPets(Driver& driver);

}  // namespace playtest
