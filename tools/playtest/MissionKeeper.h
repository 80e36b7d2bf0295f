#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Plays the special mission that the city's new-area tile offers, as a player would: seats as many heroes as there
/// are open stands, starts the battle, watches it to its end and goes on from its result. False when the city
/// offers no mission now, or its tile cannot be brought into view.
bool PlayMission(Driver& driver);

}  // namespace playtest
