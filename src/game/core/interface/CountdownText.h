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

/// Seconds left, short enough for a small tag however far off the end is: "mm:ss" within the hour, then hours and
/// minutes, then days and hours, and "99d+" past that, since a clock or a save that is far out must still fit.
inline std::string LongCountdownText(double seconds) {
    constexpr long long Hour = 3600, Day = 24 * Hour, MostDays = 99;
    const long long whole = std::llrint(std::clamp(seconds, 0.0, double((MostDays + 1) * Day)));
    if (whole < Hour) return CountdownText(double(whole));
    if (whole < Day) return fmt::format("{}h {:02}m", whole / Hour, whole % Hour / 60);
    if (whole / Day <= MostDays) return fmt::format("{}d {:02}h", whole / Day, whole % Day / Hour);
    return fmt::format("{}d+", MostDays);
}
