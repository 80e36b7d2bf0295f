#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Goes to the pets tab, as a player would once it has something for them: to choose the newest pet that is open,
/// and to buy its next evolution when the gems cover it. Comes back to the home tab. False when nothing changed.
bool TendPets(Driver& driver);

/// The gems that a player keeps back for the next evolution of the pet that runs: its price, while the gems won in a
/// few dozen runs at `gemsPerRun` would make up what is missing, and 0 when it is out of reach, no pet is open or it
/// has no evolution left.
int GemsKeptForEvolution(float gemsPerRun);

}  // namespace playtest
