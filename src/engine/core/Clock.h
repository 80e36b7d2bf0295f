#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of a wall clock, in no particular zone.
struct DateTime {
    int64_t milliseconds = 0;  ///< Since 1970-01-01T00:00:00.

    /// From "2027-01-01T09:00:00", with or without milliseconds. None for anything else.
    static std::optional<DateTime> Parse(std::string_view text);
    /// As `Parse` reads it.
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    /// The midnight that began this day.
    DateTime Date() const;

    /// In seconds.
    double operator-(DateTime earlier) const { return double(milliseconds - earlier.milliseconds) / 1000; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's wall clocks.
namespace Clock {

DateTime Local();
DateTime Utc();

/// From now on both clocks start at `now` and go by unscaled time; with none they follow the device again.
void Set(std::optional<DateTime> now);
/// Moves both clocks, also backwards.
void Shift(double seconds);

}  // namespace Clock
}  // namespace engine
