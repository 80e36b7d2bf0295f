/*
 * Turns numbers into text by a digit pattern, and text into numbers that must fill the whole
 * input. The three parsers share one template, which answers none on failure instead of throwing.
 */
#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    // `from_chars` takes no leading plus, so it is dropped here; "+-5" keeps its plus and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // "inf" and "nan" parse as floats, hence the finite test.
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const size_t wholeDigits = std::count(pattern.begin(), pattern.begin() + point, '0');

    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals.size());
    // By "0.0#", 2.5 becomes "2.50" and then "2.5"; the 0 in the pattern stops the trimming there.
    for (size_t i = decimals.size(); i > 0 && decimals[i - 1] == '#' && text.back() == '0'; --i) text.pop_back();
    if (text.back() == '.') text.pop_back();

    const size_t digits = std::min(text.find('.'), text.size());
    if (digits < wholeDigits) text.insert(0, wholeDigits - digits, '0');
    // The sign waits for rounding and padding, so -0.04 by "0.0" gives "0.0" and -7 by "00" gives
    // "-07".
    if (value < 0 && text.find_first_not_of("0.") != text.npos) text.insert(0, 1, '-');
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace engine
