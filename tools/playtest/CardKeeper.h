#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Goes to the cards, as a player would once there are gems to spare after the newest pet's next evolution: summons
/// ten, or else one, collects them, and evolves every card whose copies pay for it. Comes back to the home tab. False
/// when nothing changed.
bool TendCards(Driver& driver);

}  // namespace playtest
