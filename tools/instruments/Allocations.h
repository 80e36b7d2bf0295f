#pragma once

#include <cstddef>

namespace instruments {

/// How many times this thread has called `new`. Linking this replaces the program's global `new` and `delete`.
size_t AllocationCount();

}  // namespace instruments
