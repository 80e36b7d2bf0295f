#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text and back, the same in every locale.

namespace engine {

/// By a pattern such as "0", "00", "0.0" or "0.#": a 0 is a digit that always shows, a # one that shows when needed.
std::string FormatNumber(double value, std::string_view pattern);

/// None unless the whole text, blanks around it aside, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
