// The units that times and durations are written with, in the player's language.
#pragma once

#include <string>
#include <string_view>

namespace Statics {

enum class TimeUnit { Day, Hour, Minute, Second };

// The short mark that follows a number in a countdown ("3d 05h", "04m 59s"). The English marks stand in until the
// texts have loaded. It changes with the language and allocates nothing once read.
std::string_view UnitMark(TimeUnit unit);

// A reward's or a boost's length in words: "3 min", "1 day", "7 days".
std::string MinutesText(float minutes);
std::string DaysText(float days);

}  // namespace Statics
