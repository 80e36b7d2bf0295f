#pragma once

#include "playtest/Driver.h"
#include "playtest/Pilot.h"

namespace playtest {

/// Plays like a sensible player, by the pointer and the clock alone, until that many more levels are won and the menu
/// shows, and logs a line on each. Throws a `StepFailure` when it is stuck.
void Autoplay(Driver& driver, int levels, Steering steering);
/// Plays the next level that many times over, by running into a gap each time. Throws when it wins all the same.
void Replay(Driver& driver, int times);

}  // namespace playtest
