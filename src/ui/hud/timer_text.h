// Countdown texts, written digit by digit so that they can change every frame without allocating.
#pragma once

#include <array>
#include <string_view>

class TimerText {
public:
    operator std::string_view() const { return {_characters.data(), _length}; }

    // With leading zeros up to `digits`.
    TimerText& Number(int value, int digits);
    TimerText& Add(std::string_view text);

private:
    // Room for the longest marks, which take several bytes a letter in some languages.
    std::array<char, 64> _characters{};
    size_t _length = 0;
};

// A time below zero reads as zero. The marks are the player's language's.
TimerText RefreshTimerSecondsUIText(double seconds);  // 05m 03s
TimerText RefreshTimerMinutesUIText(double seconds);  // 02h 30m
TimerText RefreshTimerDayUIText(double minutes);      // 3d 05h 20m, 5h 20m
TimerText RefreshGaugeSecondsUIText(double seconds);  // 05:03
TimerText RefreshGaugeMinutesUIText(double seconds);  // 02:30
TimerText RefreshGaugeDayUIText(double minutes);      // 3d 05:20, 05:20
