/*
 * Converts between decimal digits and short unit text by moving characters, with no big-number
 * arithmetic, so length sets no limit on what can be shown. Letters count groups of three digits,
 * as spreadsheet columns do: A is 1, Z is 26, AA is 27.
 */
#include "framework/values/big_integer_util.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

constexpr size_t GROUP = 3;
constexpr size_t MOST_UNIT_LETTERS = 4;
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string Refuse(std::string_view reason, std::string_view text) {
    Log::Warning(Format("[ParseFromDigitString] {0}\n\nValue: {1}", reason, text));
    return "0";
}

}  // namespace

std::string BigIntegerUtil::ToUnitString(std::string_view digits) {
    if (digits.starts_with('-')) return "-" + ToUnitString(digits.substr(1));
    if (digits.size() <= GROUP) return std::string(digits);

    std::string unit;
    // There is no zero letter, hence each number - 1. "1234567" has two groups after its lead,
    // giving B and "1.23B"; 27 groups give AA.
    for (size_t number = (digits.size() - 1) / GROUP; number > 0; number = (number - 1) / ALPHABET_COUNT)
        unit.insert(0, 1, LETTERS[(number - 1) % ALPHABET_COUNT]);
    std::string shown(digits.substr(0, GROUP));
    if (const size_t leading = digits.size() % GROUP) shown.insert(leading, ".");
    return shown + unit;
}

std::string BigIntegerUtil::ParseFromUnitString(std::string_view text) {
    if (text.empty()) return "0";
    const std::string_view number = text.substr(0, text.find_first_not_of("0123456789."));
    const std::string_view unit = text.substr(number.size());
    std::string digits(number);
    std::erase(digits, '.');
    if (number.empty() || digits.size() > GROUP || unit.find_first_not_of(LETTERS) != unit.npos)
        return Refuse("Is Not Unit String!", text);
    if (digits.empty() || unit.size() > MOST_UNIT_LETTERS) return Refuse("Failed to Parse!", text);

    size_t steps = 0;
    for (const char letter : unit) steps = steps * ALPHABET_COUNT + (letter - ALPHABET_START_CHAR + 1);
    const size_t decimals = digits.size() - std::min(number.find('.'), digits.size());
    // The decimals already fill part of the zeros: "1.23B" needs 6 - 2 = 4 more and gives
    // "1230000". At most three digits pass the check above, so this cannot go below zero.
    if (steps > 0) digits.append(steps * GROUP - decimals, '0');
    // Keeps the last digit, so "000" gives "0".
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
}
