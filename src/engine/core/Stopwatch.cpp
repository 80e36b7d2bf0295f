/*
 * Reads the system's monotonic and per-thread CPU clocks in milliseconds, so 2 s and 500000 ns
 * give 2000.5.
 */
#include "engine/core/Stopwatch.h"

#include <ctime>

namespace engine {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

double Stopwatch::WallNow() {
    return Read(CLOCK_MONOTONIC);
}

double Stopwatch::ThreadNow() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace engine
