/*
 * Reads the wall clocks and converts their readings to and from text. Utc is the source of both
 * clocks: it takes either the device's time or a fixed start plus unscaled time, then adds the
 * shift, and Local builds on its result. Set and Shift change the two file-wide values behind
 * this.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

std::optional<DateTime> fixedStart;  ///< What the clocks read at unscaled time 0, when they are set.
double shiftSeconds = 0;

chrono::sys_time<chrono::milliseconds> ToChrono(DateTime time) {
    return chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(time.milliseconds));
}

template <class TimePoint>
DateTime FromChrono(TimePoint time) {
    // Floor, unlike a cast, also rounds times before 1970 downwards.
    return {chrono::floor<chrono::milliseconds>(time.time_since_epoch()).count()};
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00.000";
    // Either all 23 characters or the 19 before the point.
    if (text.size() != Shape.size() && text.size() != Shape.find('.')) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        if (Shape[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != Shape[i]) return std::nullopt;
    }
    const auto field = [&](size_t at, size_t length) {
        // Only the milliseconds can be absent, and then read as 0. The shape check has already
        // ensured digits, so ParseInt has a number to return.
        return at < text.size() ? *ParseInt(text.substr(at, length)) : 0;
    };
    const auto day = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // Catches what the shape cannot, such as 30 February.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromChrono(chrono::sys_days(day) +
                      chrono::milliseconds(((hour * 60 + minute) * 60 + second) * 1000 + field(20, 3)));
}

std::string DateTime::ToString() const {
    const chrono::year_month_day day(chrono::floor<chrono::days>(ToChrono(*this)));
    // Time since midnight, which is not negative even before 1970, so the divisions below hold.
    const int64_t ms = milliseconds - Date().milliseconds;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {milliseconds + std::llround(seconds * 1000)};
}

DateTime DateTime::Date() const {
    return FromChrono(chrono::floor<chrono::days>(ToChrono(*this)));
}

DateTime Clock::Utc() {
    const DateTime now =
        fixedStart ? fixedStart->AddSeconds(Time::PreciseUnscaledNow()) : FromChrono(chrono::system_clock::now());
    return now.AddSeconds(shiftSeconds);
}

DateTime Clock::Local() {
    const DateTime utc = Utc();
    // A set clock has no zone: both clocks read the same.
    if (fixedStart) return utc;
    const time_t seconds = utc.milliseconds / 1000;
    tm local{};
    localtime_r(&seconds, &local);
    return utc.AddSeconds(double(local.tm_gmtoff));
}

void Clock::Set(std::optional<DateTime> now) {
    // Setting 09:00:00 at unscaled second 20 stores 08:59:40, so the clock reads 09:00:00 now and
    // 09:00:05 five seconds later.
    fixedStart = now ? std::optional(now->AddSeconds(-Time::PreciseUnscaledNow())) : std::nullopt;
    shiftSeconds = 0;
}

void Clock::Shift(double seconds) {
    shiftSeconds += seconds;
}

}  // namespace engine
