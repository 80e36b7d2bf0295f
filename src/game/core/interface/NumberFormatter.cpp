/*
 * Shortens numbers by dividing by 1000 and adding a suffix. The balance form first cuts the amount
 * to a whole step, so that the rounding in the number form has nothing left to round up.
 */
#include "game/core/interface/NumberFormatter.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Math.h"

std::string NumberFormatter::FormatNumber(float number, int decimalPlaces) {
    if (number < 1000) return std::to_string(engine::FloorToInt(number));

    constexpr std::string_view Suffixes = "KMBTQ";
    size_t divisions = 0;
    // Runs at least once, so the suffix index below starts from 0.
    do {
        number /= 1000;
        ++divisions;
    } while (number >= 1000 && divisions < Suffixes.size());

    std::string text = fmt::format("{:.{}f}", number, std::max(decimalPlaces, 0));
    const size_t point = text.find('.');
    if (point != std::string::npos && text.find_first_not_of('0', point + 1) == std::string::npos) text.resize(point);
    return text + Suffixes[divisions - 1];
}

std::string NumberFormatter::FormatBalance(int amount) {
    constexpr int64_t WholeBelow = 10'000;
    // Widened first, since the lowest int has no positive counterpart.
    const int64_t size = std::abs(int64_t(amount));
    if (size < WholeBelow) return std::to_string(amount);

    int64_t unit = 1;  // Of the suffix.
    while (size / unit >= 1000) unit *= 1000;
    // A tenth only while the suffix has a single figure before it: "2.1B", but "21B".
    const bool withTenth = size / unit < 10;
    // 12,999 has the step 1,000 and gives "12K"; 1,990,000 has the step 100,000 and gives "1.9M".
    const int64_t step = withTenth ? unit / 10 : unit;
    const std::string text = FormatNumber(float(size - size % step), withTenth ? 1 : 0);
    return amount < 0 ? "-" + text : text;
}
