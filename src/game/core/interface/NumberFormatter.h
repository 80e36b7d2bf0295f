#pragma once

#include <string>

/// Short texts for large numbers.
namespace NumberFormatter {

/// "999", "1.5K", "2M". Decimals that are all zero are left out.
std::string FormatNumber(float number, int decimalPlaces);

}  // namespace NumberFormatter
