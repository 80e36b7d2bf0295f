#pragma once

#include "playtest/Driver.h"

namespace playtest {

enum class Steering {
    Sensible,
    Straight,  ///< Down the middle, but for dodging gaps: the yardstick for what steering is worth.
};

/// Plays a tenth of a second or so of a run: drags the row towards the best thing ahead, or aims and fires at a boss.
void PilotRun(Driver& driver, Steering steering);
/// The same, but it heads for the first gap that it sees.
void PilotIntoGap(Driver& driver);

}  // namespace playtest
