#pragma once

#include <string>

/// Short texts for large numbers.
namespace NumberFormatter {

/// "999", "1.5K", "2M". Decimals that are all zero are left out.
std::string FormatNumber(float number, int decimalPlaces);

/// A balance in at most four figures, which every pill of the top bar has room for: "9999", "12K", "999K", "2.1B".
/// Cut, never rounded up, so that a pill never shows more than is held.
std::string FormatBalance(int amount);

}  // namespace NumberFormatter
