/*
 * Runs a frame between two readings of counters and clocks, keeps what it cost as samples, and
 * turns them into a line of JSON. Each measured frame adds one entry to each of the five lists, so
 * they stay equal in length. A report empties them, so that one report never counts the frames of
 * another.
 */
#include "FrameMeter.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Stopwatch.h"
#include "engine/jobs/Job.h"
#include "engine/render/Graphics.h"
#include "instruments/Allocations.h"

using namespace engine;

namespace playtest {
namespace {

/// Takes the samples out.
std::string Summary(std::vector<float>& samples, int decimals) {
    // Nearest rank, which needs the order: of 10 samples the median is ceil(5) - 1 = index 4, and
    // p99 is ceil(9.9) - 1 = index 9.
    std::ranges::sort(samples);
    const auto at = [&](double share) {
        return samples.empty() ? 0 : samples[size_t(std::ceil(share * double(samples.size()))) - 1];
    };
    std::string text =
        fmt::format(R"({{"median":{0:.{3}f},"p99":{1:.{3}f},"max":{2:.{3}f}}})", at(0.5), at(0.99), at(1), decimals);
    samples.clear();
    return text;
}

double ResidentMegabytes() {
    size_t total = 0, resident = 0;
    // The first two fields count pages, so 256 resident pages of 4096 bytes make 1 MB. Both stay 0
    // if the file cannot be read.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void FrameMeter::Measure(const Function<void()>& runFrame) {
    if (!enabled) return runFrame();

    const size_t allocationsBefore = instruments::AllocationCount();
    const double waitedBefore = Job::LockstepWaitMilliseconds();
    const Stopwatch watch;
    runFrame();
    const double computed = watch.ThreadMilliseconds(), elapsed = watch.Milliseconds();
    // The count is read before this list grows, so the meter's own samples do not show up as the
    // frame's allocations.
    _allocations.push_back(float(instruments::AllocationCount() - allocationsBefore));

    const FrameStats& drawn = Use<Graphics>().Stats();
    _milliseconds.push_back(float(computed - drawn.glMilliseconds));
    // Time spent waiting in lockstep is taken out; the wait is a running total, hence the
    // difference.
    _wallMilliseconds.push_back(float(elapsed - (Job::LockstepWaitMilliseconds() - waitedBefore)));
    _drawCalls.push_back(float(drawn.drawCalls));
    _triangles.push_back(float(drawn.triangles));
}

std::string FrameMeter::Report() {
    // This and the next count come first, since each Summary below empties its list.
    const size_t frames = _milliseconds.size();
    const auto allocating = std::ranges::count_if(_allocations, [](float count) { return count > 0; });
    return fmt::format(
        R"({{"frames":{},"frame_ms":{},"wall_ms":{},"draw_calls":{},"triangles":{},"allocations":{},"rss_mb":{:.1f},)"
        R"("allocating":{:.3f}}})",
        frames, Summary(_milliseconds, 3), Summary(_wallMilliseconds, 3), Summary(_drawCalls, 0),
        Summary(_triangles, 0), Summary(_allocations, 0), ResidentMegabytes(),
        frames ? double(allocating) / double(frames) : 0.0);
}

}  // namespace playtest
