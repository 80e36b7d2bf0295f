#pragma once

#include <string>

namespace playtest {

/// Empty while there is no game state, as on the loading screen.
std::string CurrentStateName();

/// The line of JSON that the `print` step writes.
std::string GameReport();

}  // namespace playtest
