#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

/// Seconds left as "mm:ss", and from an hour on as "h:mm:ss", since minutes past 59 read as a clock gone wrong. The
/// total is rounded before it is split, so that the seconds never read 60.
inline std::string CountdownText(double seconds) {
    constexpr long long Hour = 3600;
    const long long whole = std::llrint(std::max(seconds, 0.0));
    if (whole < Hour) return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    return fmt::format("{}:{:02}:{:02}", whole / Hour, whole / 60 % 60, whole % 60);
}
