#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The parts, as a clock would show them; all negative for a negative span.
    int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr int64_t Ticks() const { return _ticks; }
    double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    // A style such as "mm:ss" is made of d, h, m, s and f and shows no sign. Without one: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString(std::string_view style = {}) const;
    // Reads the form that ToString writes without a style.
    static std::optional<TimeSpan> Parse(std::string_view text);

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const { return TimeSpan(_ticks == INT64_MIN ? INT64_MAX : -_ticks); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified, Utc, Local };

// A date and a time of day in the years 1 to 9999. Arithmetic stops at the ends of that range. Comparing and
// subtracting go by the figures alone and ignore the kind.
class DateTime {
public:
    // How the game stores dates.
    static constexpr std::string_view STORED_STYLE = "yyyy/MM/dd HH:mm:ss";

    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TICKS_PER_DAY); }
    DateTimeKind Kind() const { return _kind; }
    // Since the start of the year 1.
    int64_t Ticks() const { return _ticks; }
    // Both read the figures as UTC.
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const;

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    // By today's offset from UTC. A value that already has the kind is left alone.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // A style is made of yyyy, MM, dd, HH, hh, mm, ss, fff, tt (AM or PM) and K (the zone); 'quoted' text and any other
    // character stand for themselves. "o" is 2024-05-01T09:30:00.0000000Z. Without a style: 05/01/2024 09:30:00.
    std::string ToString(std::string_view style = {}) const;
    // The same at the end of a text, for a text that is kept and written often.
    void AppendTo(std::string& text, std::string_view style = {}) const;
    // Reads year-first and month-first dates, with or without a time, AM or PM, a fraction and a zone. "Z" gives a UTC
    // value and an offset a local one.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view style);

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
