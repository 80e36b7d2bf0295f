#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

/// Seconds left as "mm:ss". The total is rounded before it is split, so that the seconds never read 60.
inline std::string CountdownText(double seconds) {
    const long long whole = std::llrint(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}
