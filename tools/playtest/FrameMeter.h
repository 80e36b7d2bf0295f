#pragma once

#include <string>
#include <vector>

#include "engine/core/Function.h"

namespace playtest {

/// Keeps what each frame cost, for the `stats` step.
class FrameMeter {
public:
    bool enabled = false;

    void Measure(const engine::Function<void()>& runFrame);
    /// One line of JSON on the frames since the last report.
    std::string Report();

private:
    std::vector<float> _milliseconds, _wallMilliseconds, _drawCalls, _triangles, _allocations;
};

}  // namespace playtest
