#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Plays a tenth of a second or so of a run: drags the row towards the best thing ahead, or aims and fires at a boss.
void PilotRun(Driver& driver);
/// The same, but it heads for the first gap that it sees.
void PilotIntoGap(Driver& driver);

}  // namespace playtest
