#pragma once

#include <string>
#include <string_view>

// Numbers of any size with letter units: 1000 is "1.00A", a million "1.00B", and after Z comes AA. A number is given as
// its decimal digits, which is all that either direction needs.
namespace BigIntegerUtil {

inline constexpr char ALPHABET_START_CHAR = 'A';
inline constexpr int ALPHABET_COUNT = 26;

// Three digits, cut and not rounded.
std::string ToUnitString(std::string_view digits);
// "0", with a warning, for any other text.
std::string ParseFromUnitString(std::string_view text);

}  // namespace BigIntegerUtil
