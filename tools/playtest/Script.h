#pragma once

#include <istream>

#include "playtest/Driver.h"

namespace playtest {

/// A line that cannot be understood. The message names it.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a script, ready to be carried out.
struct Step {
    int line;
    std::string verb;
    std::function<void(Driver&)> run;
};

/// Reads all of it, so that a slip in the last line shows before the first is run.
std::vector<Step> ReadScript(std::istream& text);

}  // namespace playtest
