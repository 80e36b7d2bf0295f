#include "playtest/Autoplayer.h"

namespace playtest {

void Autoplay(Driver&, int) { throw StepFailure("there is no level to play"); }

}  // namespace playtest
