#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date and time: local unless a function says UTC.
struct DateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4; // 0 Sunday to 6 Saturday

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // Reads "YYYY-MM-DD HH:MM:SS" (or just the date); nullopt for anything else or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);
    bool SameDate(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    // The same local time of day, whole calendar days later (or earlier, for a negative count).
    DateTime AddDays(int days) const;
    // Days in a month of a year, 28 to 31.
    static int DaysInMonth(int year, int month);
};

// The one wall clock of the game: UTC milliseconds and the local date-time. It either follows the system
// clock or, on the headless backend, runs with the engine's virtual time; both can be set and moved so that
// tests and scripts choose the date.
class WallClock {
public:
    enum class Source { system, virtualTime };

    explicit WallClock(Source source = Source::system);

    // Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t UnixMillis() const;
    // Whole seconds since 1970-01-01 00:00 UTC, the fraction dropped.
    std::int64_t UnixSeconds() const;
    DateTime Now() const;

    // Makes the clock read this UTC time now; it runs on from there.
    void SetUnixMillis(std::int64_t millis);
    // Makes the clock read this local time now.
    void SetLocal(const DateTime& local);
    // Moves the clock forward (or back, for a negative amount).
    void Advance(double seconds);

    // Conversions between UTC milliseconds and local date-times in the machine's time zone.
    static DateTime ToLocal(std::int64_t unixMillis);
    static std::int64_t FromLocal(const DateTime& local);
    static DateTime ToUtc(std::int64_t unixMillis);

private:
    std::int64_t SourceMillis() const;

    Source source_;
    std::int64_t offsetMillis_ = 0;
};

} // namespace platform
