#include "ui/hud/timer_text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int MINUTE = 60, MINUTES_A_DAY = 24 * 60;
constexpr double LONGEST = 1e9;

int Whole(double time) { return time > 0 ? static_cast<int>(std::min(time, LONGEST)) : 0; }

// Sixty of the small unit make one of the large.
TimerText TwoUnits(int smallUnits, std::string_view between, std::string_view after) {
    return TimerText().Number(smallUnits / 60, 2).Add(between).Number(smallUnits % 60, 2).Add(after);
}

// Without days, the colon form keeps the blank that followed them before hours of two digits: " 12:20", "05:20".
TimerText WithDays(int minutes, int leadingHourDigits, std::string_view between, std::string_view after,
                   bool blankBeforeLongHours = false) {
    const int days = minutes / MINUTES_A_DAY, hours = minutes % MINUTES_A_DAY / 60;
    TimerText text;
    if (days > 0) text.Number(days, 1).Add("d ");
    if (days == 0 && blankBeforeLongHours && hours > 9) text.Add(" ");
    text.Number(hours, days > 0 ? 2 : leadingHourDigits);
    return text.Add(between).Number(minutes % 60, 2).Add(after);
}

}  // namespace

TimerText& TimerText::Number(int value, int digits) {
    char buffer[12];
    const std::string_view number(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
    for (int written = static_cast<int>(number.size()); written < digits; ++written) Add("0");
    return Add(number);
}

TimerText& TimerText::Add(std::string_view text) {
    _length += text.copy(_characters.data() + _length, _characters.size() - _length);
    return *this;
}

TimerText RefreshTimerSecondsUIText(double seconds) { return TwoUnits(Whole(seconds), "m ", "s"); }

TimerText RefreshTimerMinutesUIText(double seconds) { return TwoUnits(Whole(seconds) / MINUTE, "h ", "m"); }

TimerText RefreshTimerDayUIText(double minutes) { return WithDays(Whole(minutes), 1, "h ", "m"); }

TimerText RefreshGaugeSecondsUIText(double seconds) { return TwoUnits(Whole(seconds), ":", ""); }

TimerText RefreshGaugeMinutesUIText(double seconds) { return TwoUnits(Whole(seconds) / MINUTE, ":", ""); }

TimerText RefreshGaugeDayUIText(double minutes) { return WithDays(Whole(minutes), 2, ":", "", true); }
