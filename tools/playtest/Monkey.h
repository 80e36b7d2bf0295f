#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Random taps, holds and drags for that long, half of them on controls that are shown.
void Monkey(Driver& driver, float seconds);

}  // namespace playtest
