#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Plays the special mission that the city's new-area tile offers, as a player would: seats as many heroes as there
/// are open stands, starts the battle, watches it to its end and goes on from its result. False when the city
/// offers no mission now, or its tile cannot be brought into view.
bool PlayMission(Driver& driver);

/// Where a tap seats the chosen hero on that stand.
engine::Vec2 StandPoint(int stand);

/// Starts the battle of the heroes seated, watches it to its end and goes on from its result. False when the start
/// cannot be tapped.
bool FightSeated(Driver& driver);

/// Taps the tile of a full city whose every building is at its top, which opens the next city. False when it is not
/// yet time for one.
bool OpenNextCity(Driver& driver);

}  // namespace playtest
