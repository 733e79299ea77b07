#include "engine/core/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int INTEGER_DIGITS = 20;
constexpr int SMALLEST_PLAIN_EXPONENT = -4;
constexpr int MAX_PRECISION = 99;
constexpr int MAX_WIDTH = 1000;
constexpr int DEFAULT_DECIMALS = 2;

// A number as 0.<digits> times ten to the power of `point`. Rounding these digits, not the binary value, is what makes
// 2.675f show as 2.68.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = At(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!up) return;
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Lay(Decimal number, const Layout& layout) {
    if (layout.suffix.find('%') != std::string_view::npos) number.point += 2;
    number.Round(layout.maxDecimals);
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    text += layout.prefix;
    for (int left = std::max(number.IsZero() ? 0 : number.point, layout.minWhole); left > 0; --left) {
        text += number.At(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
    return text += layout.suffix;
}

Layout ReadPicture(std::string_view picture) {
    const size_t first = std::min(picture.find_first_of("0#."), picture.size());
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

std::string General(Decimal number, int precision) {
    const int exponent = number.point - 1;
    if (number.IsZero() || (exponent >= SMALLEST_PLAIN_EXPONENT && exponent < precision)) {
        return Lay(number, {.maxDecimals = std::max(0, precision - number.point)});
    }
    number.point = 1;
    return Format("{0}E{1}{2:00}", Lay(number, {.maxDecimals = precision - 1}), exponent < 0 ? '-' : '+',
                  std::abs(exponent));
}

// A letter with an optional precision, such as "F2". The letter is 0 for a picture.
struct Style {
    char letter = 0;
    std::optional<int> precision;
};

Style ReadStyle(std::string_view style) {
    if (style.empty()) return {'G'};
    if (!std::isalpha(static_cast<unsigned char>(style[0]))) return {};
    const char letter = static_cast<char>(std::toupper(style[0]));
    if (style.size() == 1) return {letter};
    const auto precision = ParseInt(style.substr(1));
    return precision ? Style{letter, std::clamp(*precision, 0, MAX_PRECISION)} : Style{};
}

std::string Styled(const Decimal& number, std::string_view style, int digits) {
    const auto [letter, precision] = ReadStyle(style);
    const int decimals = precision.value_or(DEFAULT_DECIMALS);
    switch (letter) {
        case 0: return Lay(number, ReadPicture(style));
        case 'D': return Lay(number, {.minWhole = std::max(1, precision.value_or(1))});
        case 'F': return Lay(number, {1, decimals, decimals});
        case 'N': return Lay(number, {1, decimals, decimals, true});
        case 'P': return Lay(number, {1, decimals, decimals, true, "", " %"});
        default: return General(number, precision.value_or(0) > 0 ? *precision : digits);
    }
}

std::string Hexadecimal(uint64_t bits, int size, std::string_view style) {
    if (size < 8) bits &= (uint64_t{1} << (size * 8)) - 1;
    const char* alphabet = style[0] == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const int width = std::max(1, ReadStyle(style).precision.value_or(1));
    std::string text;
    for (; bits != 0 || std::ssize(text) < width; bits >>= 4) text.insert(text.begin(), alphabet[bits & 15]);
    return text;
}

Decimal FromScientific(std::string_view text) {
    const size_t exponent = text.find('e');
    Decimal number{.negative = text[0] == '-', .point = *ParseInt(text.substr(exponent + 1)) + 1};
    for (const char c : text.substr(0, exponent)) {
        if (c != '-' && c != '.') number.digits += c;
    }
    return number;
}

// `hole` is what stands between the braces.
std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    const std::string_view head = hole.substr(0, hole.find(':'));
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width > MAX_WIDTH || *width < -MAX_WIDTH) return std::nullopt;

    std::string text = arguments[*index].Text(hole.substr(std::min(head.size() + 1, hole.size())));
    const auto padding = std::abs(*width) - std::ssize(text);
    if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatArgument::IntegerText(uint64_t bits, bool isSigned, int size, std::string_view style) {
    if (style.empty()) return isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
    if (ReadStyle(style).letter == 'X') return Hexadecimal(bits, size, style);
    Decimal number{.negative = isSigned && static_cast<int64_t>(bits) < 0};
    number.digits = std::to_string(number.negative ? 0 - bits : bits);
    number.point = static_cast<int>(number.digits.size());
    return Styled(number, style, INTEGER_DIGITS);
}

std::string FormatArgument::RealText(double value, bool isSingle, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    char buffer[40];
    char* last = std::end(buffer);
    if (ReadStyle(style).letter == 'R') {
        const auto shortest =
            isSingle ? std::to_chars(buffer, last, static_cast<float>(value)) : std::to_chars(buffer, last, value);
        return {buffer, shortest.ptr};
    }
    const int digits = isSingle ? SINGLE_DIGITS : DOUBLE_DIGITS;
    const auto written = std::to_chars(buffer, last, value, std::chars_format::scientific, digits - 1);
    return Styled(FromScientific({buffer, written.ptr}), style, digits);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (const size_t close = c == '{' ? pattern.find('}', i) : pattern.npos; close != pattern.npos) {
            if (const auto filled = FillHole(pattern.substr(i + 1, close - i - 1), arguments)) {
                text += *filled;
                i = close;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    return FormatList(pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const auto is = [word = Trimmed(text)](std::string_view lower) {
        return std::ranges::equal(word, lower, {}, [](unsigned char c) { return std::tolower(c); });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}
