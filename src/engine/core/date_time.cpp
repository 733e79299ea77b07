/*
 * Implements dates and time spans as counts of ticks, with conversion to and from calendar
 * figures, clocks and text. A date counts from the start of year 1 and is kept within years 1 to
 * 9999. Writing and exact reading share WalkStyle, which splits a style into fields and literals.
 * Parsing runs a Reader over the text and gathers figures in DateFigures, whose Value makes the
 * final decision, so the steps before it need not check for failure. Current time and the zone
 * offset both come from Clock.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/runtime.h"

namespace {

constexpr int LAST_YEAR = 9999;
// Days from the first day of year 1 to the Unix epoch, which shifts between the two ways of
// counting.
constexpr int DAYS_BEFORE_1970 = 719'162;
constexpr int DAYS_BEFORE_10000 = 3'652'059;
constexpr int64_t UNIX_EPOCH_TICKS = DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY;
// The last tick before year 10000 begins.
constexpr int64_t MAX_TICKS = DAYS_BEFORE_10000 * TimeSpan::TICKS_PER_DAY - 1;
constexpr int64_t TICKS_PER_MICROSECOND = 10;
// A second holds ten million ticks, so seven digits show a fraction in full.
constexpr int FRACTION_DIGITS = 7;
constexpr std::string_view GENERAL_STYLE = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view ROUND_TRIP_STYLE = "yyyy-MM-ddTHH:mm:ss.fffffffK";

TimeSpan Scaled(double count, int64_t ticksEach) {
    const double ticks = count * static_cast<double>(ticksEach);
    if (std::isnan(ticks)) return {};
    // Such a value does not fit in 64 bits, so it stops at the end. The lower end is -INT64_MAX,
    // as INT64_MIN could not be negated.
    if (std::abs(ticks) >= 0x1p63) return TimeSpan::FromTicks(ticks > 0 ? INT64_MAX : -INT64_MAX);
    return TimeSpan::FromTicks(std::llround(ticks));
}

const ClockSource& Clock() {
    static const SystemClock OUTSIDE_A_RUN;
    // Dates also work before a runtime exists, by way of the system clock.
    return Runtime::Exists() ? Runtime::Current().Clock() : OUTSIDE_A_RUN;
}

TimeSpan UtcOffset() { return TimeSpan::FromSeconds(Clock().UtcOffsetSeconds(Clock().UtcMicroseconds())); }

std::chrono::year_month_day CalendarOf(int64_t ticks) {
    // Dividing drops the time of day; day 719162 becomes the first of January 1970.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month is checked before DaysInMonth is asked about it, so the order of these tests
    // matters.
    return within(year, 1, LAST_YEAR) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Calls `field(letter, count)` for each run of one of the letters, and `literal(character)` for all else.
void WalkStyle(std::string_view style, std::string_view letters, auto field, auto literal) {
    // Quotes switch literal text on and off and are not passed on; one left open lasts to the end.
    // A backslash makes the next character literal, inside quotes too.
    bool quoted = false;
    for (size_t i = 0; i < style.size(); ++i) {
        const char c = style[i];
        if (c == '\'') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < style.size()) {
            literal(style[++i]);
        } else if (quoted || letters.find(c) == letters.npos) {
            literal(c);
        } else {
            // Takes the whole run of the letter, so "yyyy-MM" gives a field of 4, a literal dash
            // and a field of 2. The index stops one short because the loop adds one.
            const size_t end = std::min(style.find_first_not_of(c, i), style.size());
            field(c, static_cast<int>(end - i));
            i = end - 1;
        }
    }
}

constexpr std::string_view DATE_LETTERS = "yMdHhmsftK";

// Used for both writing and exact reading, so an empty or "o" style means the same in each.
std::string_view Spelled(std::string_view style) {
    if (style.empty()) return GENERAL_STYLE;
    return style == "o" || style == "O" ? ROUND_TRIP_STYLE : style;
}

std::string Padded(int64_t number, int width) { return ToText(number, std::string(width, '0')); }

std::string Fraction(int64_t ticks, int digits) {
    // Padding to seven digits before cutting keeps leading zeros: 0.05 seconds with two digits
    // gives "05". Extra digits are cut, not rounded.
    return Padded(std::abs(ticks % TimeSpan::TICKS_PER_SECOND), FRACTION_DIGITS).substr(0, digits);
}

std::string ZoneText(DateTimeKind kind) {
    if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? "Z" : "";
    // The sign is written here because a styled span shows its parts without one. An unspecified
    // date gets no zone text.
    return (UtcOffset() < TimeSpan() ? "-" : "+") + UtcOffset().ToString("hh:mm");
}

std::string FieldText(DateTime date, char letter, int count) {
    switch (letter) {
        case 'y': return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
        case 'M': return Padded(date.Month(), count);
        case 'd': return Padded(date.Day(), count);
        case 'H': return Padded(date.Hour(), count);
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return Padded((date.Hour() + 11) % 12 + 1, count);
        case 'm': return Padded(date.Minute(), count);
        case 's': return Padded(date.Second(), count);
        case 'f': return Fraction(date.Ticks(), count);
        case 't': return date.Hour() < 12 ? "AM" : "PM";
        // K is the one letter of DATE_LETTERS left for this case.
        default: return ZoneText(date.Kind());
    }
}

// Reads the figures of a date or span from the front of a text. After a mismatch it stays failed.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // Success needs the whole text consumed, so trailing characters fail a parse.
    bool ReadAll() const { return !_failed && _text.empty(); }
    bool AtDigit() const { return !_text.empty() && _text[0] >= '0' && _text[0] <= '9'; }
    size_t DigitsAhead() const { return std::min(_text.find_first_not_of("0123456789"), _text.size()); }
    // Failure is remembered rather than returned, so callers can read on with meaningless figures
    // and check once at the end.
    void Require(bool matched) { _failed |= !matched; }

    // Ignores case and moves forward only on a full match, so callers can try one word after
    // another.
    bool Skip(std::string_view word) {
        const auto upper = [](unsigned char c) { return std::toupper(c); };
        if (!std::ranges::equal(_text.substr(0, word.size()), word, {}, upper, upper)) return false;
        _text.remove_prefix(word.size());
        return true;
    }

    void SkipBlanks() { _text = Trimmed(_text); }

    // Stops at `maxDigits` even when more digits follow, which lets "yyyyMMdd" split "20240131"
    // without separators.
    int Number(int minDigits, int maxDigits) {
        int value = 0, digits = 0;
        for (; digits < maxDigits && AtDigit(); ++digits, _text.remove_prefix(1)) value = value * 10 + (_text[0] - '0');
        Require(digits >= minDigits);
        return value;
    }

    int64_t FractionTicks() {
        Require(AtDigit());
        int64_t ticks = 0;
        // Each digit is worth a tenth of the one before: "25" gives 2,500,000 ticks. After the
        // seventh the worth is 0, so further digits are consumed without effect.
        for (int64_t worth = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); worth /= 10) ticks += Number(1, 1) * worth;
        return ticks;
    }

private:
    std::string_view _text;
    bool _failed = false;
};

struct DateFigures {
    // Figures that a style leaves out keep these values, so a time alone falls on the first day of
    // year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    bool isUtc = false;
    std::optional<TimeSpan> offset;

    void ReadDate(Reader& reader) {
        const auto next = [&](int minDigits, int maxDigits) {
            // Each separator is matched on its own, so the two in a date may differ.
            reader.Require(reader.Skip("/") || reader.Skip("-") || reader.Skip("."));
            return reader.Number(minDigits, maxDigits);
        };
        // Four leading digits mean year, month, day, as in "2024-01-31"; otherwise the order is
        // month, day, year, as in "01/31/2024".
        const bool yearFirst = reader.DigitsAhead() == 4;
        if (yearFirst) year = reader.Number(4, 4);
        month = yearFirst ? next(1, 2) : reader.Number(1, 2);
        day = next(1, 2);
        if (!yearFirst) year = next(4, 4);
    }

    void ReadTime(Reader& reader) {
        hour = reader.Number(1, 2);
        reader.Require(reader.Skip(":"));
        minute = reader.Number(1, 2);
        if (reader.Skip(":")) second = reader.Number(1, 2);
        if (reader.Skip(".")) fraction = reader.FractionTicks();
    }

    bool ReadHalfOfDay(Reader& reader) {
        const bool afternoon = reader.Skip("PM");
        if (!afternoon && !reader.Skip("AM")) return false;
        // Adjusts the hour already read, so it must come after it: 12 AM becomes 0, 12 PM stays 12
        // and 3 PM becomes 15.
        hour = hour % 12 + (afternoon ? 12 : 0);
        return true;
    }

    // Reading no zone at all is not a failure. Minutes and their colon are optional, so "+05",
    // "+0530" and "+05:30" are all accepted.
    void ReadZone(Reader& reader) {
        isUtc = reader.Skip("Z");
        const bool behind = reader.Skip("-");
        if (!behind && !reader.Skip("+")) return;
        const int hours = reader.Number(2, 2);
        reader.Skip(":");
        // The sign covers hours and minutes together: "-05:30" is -330 minutes.
        offset = TimeSpan::FromMinutes((hours * 60 + reader.Number(0, 2)) * (behind ? -1 : 1));
    }

    void ReadField(Reader& reader, char letter, int count) {
        switch (letter) {
            // Up to two letters mean a year of this century, so "24" is 2024.
            case 'y': year = count <= 2 ? 2000 + reader.Number(count, 2) : reader.Number(count, 4); break;
            case 'M': month = reader.Number(count, 2); break;
            case 'd': day = reader.Number(count, 2); break;
            case 'H':
            case 'h': hour = reader.Number(count, 2); break;
            case 'm': minute = reader.Number(count, 2); break;
            case 's': second = reader.Number(count, 2); break;
            // Takes all the digits present, however many letters the style has.
            case 'f': fraction = reader.FractionTicks(); break;
            // A style that asks for AM or PM requires it, while Parse ignores the result and so
            // leaves it optional.
            case 't': reader.Require(ReadHalfOfDay(reader)); break;
            default: ReadZone(reader);
        }
    }

    std::optional<DateTime> Value(const Reader& reader) const {
        // Checking the figures here gives an empty result where the constructor would throw.
        if (!reader.ReadAll() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
        const auto kind = isUtc || offset ? DateTimeKind::Utc : DateTimeKind::Unspecified;
        const DateTime date = DateTime(year, month, day, hour, minute, second, kind) + TimeSpan::FromTicks(fraction);
        // Taking the offset away gives UTC: 12:00 at +02:00 is 10:00. The date is marked as UTC
        // above, so ToLocalTime then converts it.
        return offset ? (date - *offset).ToLocalTime() : date;
    }
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Scaled(milliseconds, TICKS_PER_MILLISECOND); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, TICKS_PER_DAY); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum can overflow only when both signs agree, so the sign of one tells which end to stop
    // at.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = _ticks > 0 ? INT64_MAX : -INT64_MAX;
    return TimeSpan(sum);
}

std::string TimeSpan::ToString(std::string_view style) const {
    if (style.empty()) {
        // Days and fraction appear only when they are not zero, so 26 hours reads "1.02:00:00".
        // This is the one place where a sign is added.
        return Format("{0}{1}{2:hh:mm:ss}{3}", _ticks < 0 ? "-" : "", Days() != 0 ? ToString("d.") : "", *this,
                      _ticks % TICKS_PER_SECOND != 0 ? ToString(".fffffff") : "");
    }
    std::string text;
    const auto field = [&](char letter, int count) {
        const int part = letter == 'd' ? Days() : letter == 'h' ? Hours() : letter == 'm' ? Minutes() : Seconds();
        // Parts are written as absolute values, so a negative span in a given style shows no
        // minus.
        text += letter == 'f' ? Fraction(_ticks, count) : Padded(std::abs(part), count);
    };
    WalkStyle(style, "dhmsf", field, [&](char c) { text += c; });
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Reader reader(Trimmed(text));
    const bool negative = reader.Skip("-");
    const int first = reader.Number(1, 8);
    const bool hasDays = reader.Skip(".");
    // The first number is days if a dot follows and hours if not, so "1.02:30" and "26:30" are the
    // same span.
    TimeSpan span = hasDays ? FromDays(first) + FromHours(reader.Number(1, 2)) : FromHours(first);
    reader.Require(reader.Skip(":"));
    span += FromMinutes(reader.Number(1, 2));
    if (reader.Skip(":")) span += FromSeconds(reader.Number(1, 2));
    if (reader.Skip(".")) span += FromTicks(reader.FractionTicks());
    if (!reader.ReadAll()) return std::nullopt;
    // The sign is applied last, so it covers all the parts and not just the first.
    return negative ? -span : span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(Format("There is no {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // Days before 1970 are negative in the library's count; the shift makes them count from year
    // 1.
    _ticks = (date.time_since_epoch().count() + DAYS_BEFORE_1970) * TimeSpan::TICKS_PER_DAY +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::MaxValue() { return FromTicks(MAX_TICKS); }

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime date;
    // Out-of-range ticks stop at the nearest end of the calendar, which keeps the calendar
    // functions within four-digit years.
    date._ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
    date._kind = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromTicks(UNIX_EPOCH_TICKS, DateTimeKind::Utc).AddSeconds(seconds);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
    // A clock beyond the calendar's ends stops at them rather than wrapping round.
    constexpr int64_t FIRST = -UNIX_EPOCH_TICKS / TICKS_PER_MICROSECOND;
    constexpr int64_t LAST = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MICROSECOND;
    const int64_t microseconds = std::clamp(Clock().UtcMicroseconds(), FIRST, LAST);
    return FromTicks(UNIX_EPOCH_TICKS + microseconds * TICKS_PER_MICROSECOND, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(_ticks).day())); }
// The first of January is day 1, hence the added one.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The year 1 began on a Monday.
DayOfWeek DateTime::DayOfWeek() const { return static_cast<::DayOfWeek>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }

int64_t DateTime::UnixSeconds() const { return (_ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND; }
int64_t DateTime::UnixMilliseconds() const { return (_ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND; }

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0 with January as 0, in 64 bits so that a large count cannot
    // overflow. January 2024 plus one is 24289, which divides back into year 2024 and month 2.
    const int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
    if (months / 12 < 1 || months / 12 > LAST_YEAR) return FromTicks(count > 0 ? MAX_TICKS : 0, _kind);
    const int year = static_cast<int>(months / 12), month = static_cast<int>(months % 12) + 1;
    // The day is cut to the length of the new month, so 31 January 2024 plus one month is 29
    // February. The time of day is added back afterwards.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

// Clamped before multiplying, to avoid overflow. 9999 years already reach past either end from any
// date.
DateTime DateTime::AddYears(int count) const { return AddMonths(std::clamp(count, -LAST_YEAR, LAST_YEAR) * 12); }

DateTime DateTime::ToLocalTime() const {
    // An unspecified date is taken as UTC here, but as local time by ToUniversalTime.
    return _kind == DateTimeKind::Local ? *this : FromTicks(_ticks, DateTimeKind::Local) + UtcOffset();
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : FromTicks(_ticks, DateTimeKind::Utc) - UtcOffset();
}

std::string DateTime::ToString(std::string_view style) const {
    std::string text;
    AppendTo(text, style);
    return text;
}

void DateTime::AppendTo(std::string& text, std::string_view style) const {
    WalkStyle(
        Spelled(style), DATE_LETTERS, [&](char letter, int count) { text += FieldText(*this, letter, count); },
        [&](char c) { text += c; });
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader reader(Trimmed(text));
    DateFigures figures;
    figures.ReadDate(reader);
    reader.SkipBlanks();
    // The time is optional and may follow a T or blanks; anything else left over makes Value fail.
    if (reader.Skip("T") || reader.AtDigit()) {
        figures.ReadTime(reader);
        reader.SkipBlanks();
        figures.ReadHalfOfDay(reader);
        reader.SkipBlanks();
        figures.ReadZone(reader);
    }
    return figures.Value(reader);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view style) {
    // Unlike in Parse, the text is not trimmed, so blanks around it must be in the style.
    Reader reader(text);
    DateFigures figures;
    // Walks the style as AppendTo does, but reads each field and requires each literal, ignoring
    // its case.
    WalkStyle(
        Spelled(style), DATE_LETTERS, [&](char letter, int count) { figures.ReadField(reader, letter, count); },
        [&](char c) { reader.Require(reader.Skip({&c, 1})); });
    return figures.Value(reader);
}
