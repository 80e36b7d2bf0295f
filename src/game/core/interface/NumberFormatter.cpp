#include "game/core/interface/NumberFormatter.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Math.h"

std::string NumberFormatter::FormatNumber(float number, int decimalPlaces) {
    if (number < 1000) return std::to_string(engine::FloorToInt(number));

    constexpr std::string_view Suffixes = "KMBTQ";
    size_t divisions = 0;
    do {
        number /= 1000;
        ++divisions;
    } while (number >= 1000 && divisions < Suffixes.size());

    std::string text = fmt::format("{:.{}f}", number, std::max(decimalPlaces, 0));
    const size_t point = text.find('.');
    if (point != std::string::npos && text.find_first_not_of('0', point + 1) == std::string::npos) text.resize(point);
    return text + Suffixes[divisions - 1];
}
