/*
 * Hands work to oneTBB: `Call` queues one function and returns at once, while `CallForEach` blocks
 * until every index is through.
 */
#include "engine/jobs/Workers.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace engine::workers {

void Call(void (*work)()) {
    tbb::this_task_arena::enqueue([work] { work(); });
}

void CallForEach(int count, const std::function<void(int)>& body) {
    tbb::parallel_for(0, count, [&body](int index) { body(index); });
}

}  // namespace engine::workers
