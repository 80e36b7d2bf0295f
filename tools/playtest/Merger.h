#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Makes one move on the home tab: buys a crystal, drags one, or goes to fetch those that an earlier hero still holds.
/// False when the newest hero is chosen and as strong as the coins allow.
bool TendBoard(Driver& driver);

/// Taps or drags where a menu tutorial's finger shows, as a new player would. False when no finger shows.
bool FollowTutorial(Driver& driver);

}  // namespace playtest
