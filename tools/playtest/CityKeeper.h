#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Goes into the city, as a player would between runs once it is open: empties the mines, finishes what is done,
/// places what may be placed on free ground, starts the cheapest upgrade it can pay for, and goes home. False when
/// the city is shut.
bool VisitCity(Driver& driver);

/// The coins that the board leaves unspent, so that the city's next upgrade can be paid for at the next visit.
float CoinsKeptForCity();

/// Closes what stands over the way home and goes home. False when still in the city.
bool LeaveCity(Driver& driver);

/// Drags the map, a few pans at the most, until that point of the city is in view. False when it is not.
bool PanTo(Driver& driver, engine::Vec3 world);

}  // namespace playtest
