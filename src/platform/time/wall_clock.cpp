/*
 * Tells wall-clock time as a source reading plus an offset, and converts between Unix milliseconds
 * and calendar fields. The source is the system clock or, for a virtual clock, the engine's
 * unscaled time. Setting or advancing the clock changes only the offset, so it keeps running at
 * the source's pace. Date parsing and day arithmetic go through the local-time conversions, which
 * do not depend on any clock's offset.
 */
#include "platform/time/wall_clock.h"

#include "platform/time/time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {
// Where the virtual clock starts when nobody sets it: a fixed, ordinary day.
constexpr std::int64_t kVirtualEpochMillis = 1767225600000; // 2026-01-01 00:00 UTC

// Rounds down where plain division rounds toward zero: -1 / 1000 is 0, but FloorDiv gives -1, so
// times before 1970 fall into the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime t;
    const std::string copy(text);
    char tail = 0;
    const int n = std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                              &t.minute, &t.second, &tail);
    // A date alone fills 3 fields, a date with a full time 6. A time without seconds gives 5, and
    // a character after the seconds fills tail and gives 7; both are refused.
    if (n != 3 && n != 6) {
        return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59 || t.year < 1970 || t.year > 9999) {
        return std::nullopt;
    }
    // Round-trip through the calendar to refuse dates such as 2025-02-30.
    const DateTime back = WallClock::ToLocal(WallClock::FromLocal(t));
    // The conversion turns 2025-02-30 into 2025-03-02, so the date that comes back differs.
    if (!back.SameDate(t)) {
        return std::nullopt;
    }
    // The text names no weekday, so it is taken from the converted date.
    t.dayOfWeek = back.dayOfWeek;
    return t;
}

DateTime DateTime::AddDays(int days) const {
    // Noon avoids a daylight-saving change moving the date; the time of day is put back afterwards.
    DateTime noon = *this;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    noon.millisecond = 0;
    // The day may leave the month's range, even below 1; mktime carries it over, so January 31
    // plus 1 becomes January 32 and then February 1.
    noon.day += days;
    DateTime result = WallClock::ToLocal(WallClock::FromLocal(noon));
    result.hour = hour;
    result.minute = minute;
    result.second = second;
    result.millisecond = millisecond;
    return result;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Century years are leap only when divisible by 400: February has 28 days in 1900 and 29 in
    // 2000.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

WallClock::WallClock(Source source) : source_(source) {
    if (source_ == Source::virtualTime) {
        offsetMillis_ = kVirtualEpochMillis;
    }
}

std::int64_t WallClock::SourceMillis() const {
    if (source_ == Source::virtualTime) {
        // Unscaled time keeps the virtual clock running while game time is paused.
        return static_cast<std::int64_t>(std::llround(Time::RealTime() * 1000.0));
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::UnixMillis() const {
    return SourceMillis() + offsetMillis_;
}

std::int64_t WallClock::UnixSeconds() const {
    return FloorDiv(UnixMillis(), 1000);
}

DateTime WallClock::Now() const {
    return ToLocal(UnixMillis());
}

void WallClock::SetUnixMillis(std::int64_t millis) {
    // With the source at 5000, setting 20000 stores 15000; when the source reaches 6000 the clock
    // reads 21000.
    offsetMillis_ = millis - SourceMillis();
}

void WallClock::SetLocal(const DateTime& local) {
    SetUnixMillis(FromLocal(local));
}

void WallClock::Advance(double seconds) {
    // Negative seconds turn the clock back.
    offsetMillis_ += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

namespace {
DateTime FromTm(const std::tm& tm, std::int64_t unixMillis) {
    DateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    // The remainder is 0 to 999 even before 1970: for -1 it is -1 + 1000 = 999.
    t.millisecond = static_cast<int>(unixMillis - FloorDiv(unixMillis, 1000) * 1000);
    t.dayOfWeek = tm.tm_wday;
    return t;
}
} // namespace

DateTime WallClock::ToLocal(std::int64_t unixMillis) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMillis, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return FromTm(tm, unixMillis);
}

DateTime WallClock::ToUtc(std::int64_t unixMillis) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMillis, 1000));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return FromTm(tm, unixMillis);
}

std::int64_t WallClock::FromLocal(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // Lets mktime work out whether daylight saving applies on that date; a fixed 0 or 1 could
    // shift the result by the daylight-saving difference.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000 + local.millisecond;
}

} // namespace platform
