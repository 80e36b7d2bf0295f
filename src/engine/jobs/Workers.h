#pragma once

#include <functional>

// The worker threads, for `Job` alone. Their library hands work over in ways that the thread sanitizer cannot see, so
// Workers.cpp is built without it, and whoever calls these orders its own reads and writes.

namespace engine::workers {

void Call(void (*work)());
void CallForEach(int count, const std::function<void(int)>& body);

}  // namespace engine::workers
