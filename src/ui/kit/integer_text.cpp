/*
 * Builds number text in a fixed array and hands a view of it to a label. OfReal splits a number
 * into its whole part and its cut decimals, then appends prefix, sign, whole, decimals and postfix
 * in that order, each append moving the shared end index on.
 */
#include "ui/kit/integer_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/text_label.h"

namespace {

constexpr int MOST_DIGITS = 20;
// Below the largest uint64_t, which has 20 digits, so the cast of the whole part stays in range.
constexpr double LARGEST_WHOLE = 1e19;

}  // namespace

// The digits are found in the number's own precision, as that decides where 1.01 is cut.
template <std::floating_point Real>
TMP_IntegerText TMP_IntegerText::OfReal(Real number, std::string_view prefix, std::string_view postfix, int precision) {
    const Real magnitude = std::isnan(number) ? 0 : std::min(std::abs(number), static_cast<Real>(LARGEST_WHOLE));
    const Real whole = std::trunc(magnitude);

    std::array<char, MOST_DIGITS + 1> fraction{'.'};
    size_t fractionLength = 0;
    Real rest = magnitude - whole;
    for (int place = 1; place <= std::min(precision, MOST_DIGITS); ++place) {
        rest *= 10;
        const int digit = std::clamp(static_cast<int>(rest), 0, 9);
        rest -= static_cast<Real>(digit);
        fraction[place] = static_cast<char>('0' + digit);
        // Grows only on a nonzero digit, which drops trailing zeros: 0.50 keeps ".5", and 3.00
        // keeps nothing, not even the point.
        if (digit != 0) fractionLength = place + 1;
    }

    TMP_IntegerText text;
    text.AddStringToArray(prefix);
    // No minus when only zero is left to show: -0.004 at precision 2 reads "0".
    text.SetInteger(number < 0 && (whole != 0 || fractionLength != 0), static_cast<uint64_t>(whole));
    text.AddStringToArray({fraction.data(), fractionLength});
    text.AddStringToArray(postfix);
    return text;
}

// The template's body is visible only here, so these two lines are what lets other sources link to
// it.
template TMP_IntegerText TMP_IntegerText::OfReal(float, std::string_view, std::string_view, int);
template TMP_IntegerText TMP_IntegerText::OfReal(double, std::string_view, std::string_view, int);

void TMP_IntegerText::SetInteger(bool negative, uint64_t magnitude) {
    if (negative) AddStringToArray("-");
    std::array<char, MOST_DIGITS> digits;
    AddStringToArray({digits.data(), std::to_chars(digits.begin(), digits.end(), magnitude).ptr});
}

void TMP_IntegerText::AddStringToArray(std::string_view text) {
    _charIndex += text.copy(_arr.data() + _charIndex, CAPACITY - _charIndex);
}

void TMP_IntegerText::ShowOn(const Ref<TextLabel>& label) const { label->SetText(View()); }
