/*
 * Turns a time into a short text held in a buffer of fixed size. The functions at the end cut the
 * time to whole seconds or minutes and hand it to one of two layouts: a large and a small unit, or
 * days, hours and minutes. The layouts append piece by piece through TimerText's own members,
 * which return the text itself so that calls can be chained.
 */
#include "ui/hud/timer_text.h"

#include <algorithm>
#include <charconv>

#include "statics/time_units.h"

namespace {

constexpr int MINUTE = 60, MINUTES_A_DAY = 24 * 60;
constexpr double LONGEST = 1e9;

// Fractions are dropped, so 59.9 gives 59. The cap keeps the cast within an int, and a time that
// is not a number fails the comparison and gives 0.
int Whole(double time) { return time > 0 ? static_cast<int>(std::min(time, LONGEST)) : 0; }

using Statics::TimeUnit;

// Sixty of the small unit make one of the large; with marks, "05m 03s", and without, "05:03".
TimerText TwoUnits(int smallUnits, TimeUnit large, TimeUnit small, bool isMarked) {
    TimerText text;
    // The large unit does not wrap: 3661 seconds read as 61 minutes and 1 second.
    text.Number(smallUnits / 60, 2);
    isMarked ? text.Add(Statics::UnitMark(large)).Add(" ") : text.Add(":");
    text.Number(smallUnits % 60, 2);
    if (isMarked) text.Add(Statics::UnitMark(small));
    return text;
}

// Without days, the colon form keeps the blank that followed them before hours of two digits: " 12:20", "05:20".
TimerText WithDays(int minutes, bool isMarked) {
    // Of 4400 minutes, 3 days take 4320, and the 80 left make 1 hour and 20 minutes.
    const int days = minutes / MINUTES_A_DAY, hours = minutes % MINUTES_A_DAY / 60;
    TimerText text;
    if (days > 0) text.Number(days, 1).Add(Statics::UnitMark(TimeUnit::Day)).Add(" ");
    if (days == 0 && !isMarked && hours > 9) text.Add(" ");
    text.Number(hours, days > 0 || !isMarked ? 2 : 1);
    isMarked ? text.Add(Statics::UnitMark(TimeUnit::Hour)).Add(" ") : text.Add(":");
    text.Number(minutes % 60, 2);
    if (isMarked) text.Add(Statics::UnitMark(TimeUnit::Minute));
    return text;
}

}  // namespace

TimerText& TimerText::Number(int value, int digits) {
    char buffer[12];
    // to_chars writes no closing zero, so the view takes its length from the end pointer.
    const std::string_view number(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
    for (int written = static_cast<int>(number.size()); written < digits; ++written) Add("0");
    return Add(number);
}

TimerText& TimerText::Add(std::string_view text) {
    // copy returns how many characters it took, so a text that does not fit is cut and the length
    // stays within the buffer.
    _length += text.copy(_characters.data() + _length, _characters.size() - _length);
    return *this;
}

TimerText RefreshTimerSecondsUIText(double seconds) {
    return TwoUnits(Whole(seconds), TimeUnit::Minute, TimeUnit::Second, true);
}

TimerText RefreshTimerMinutesUIText(double seconds) {
    return TwoUnits(Whole(seconds) / MINUTE, TimeUnit::Hour, TimeUnit::Minute, true);
}

TimerText RefreshTimerDayUIText(double minutes) { return WithDays(Whole(minutes), true); }

TimerText RefreshGaugeSecondsUIText(double seconds) {
    return TwoUnits(Whole(seconds), TimeUnit::Minute, TimeUnit::Second, false);
}

TimerText RefreshGaugeMinutesUIText(double seconds) {
    return TwoUnits(Whole(seconds) / MINUTE, TimeUnit::Hour, TimeUnit::Minute, false);
}

TimerText RefreshGaugeDayUIText(double minutes) { return WithDays(Whole(minutes), false); }
