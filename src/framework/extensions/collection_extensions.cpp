/*
 * Turns text into numbers, flags and lists, giving the caller's fallback in place of an error, and
 * supplies randomness for shuffles and seeds. The whole-number readers share WholeValue, except
 * UlongValue, whose range goes beyond int64_t. Both Pieces functions start from ToStringList and
 * differ in how they treat blanks.
 */
#include "framework/extensions/collection_extensions.h"

#include <charconv>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/runtime.h"

namespace {

template <class T>
T WholeValue(std::string_view text, T fallback) {
    const std::optional<int64_t> value = ParseInt64(text);
    // ByteValue("300", 5) parses as 300, which a uint8_t cannot hold, so 5 comes back instead of a
    // wrapped 44.
    return value && std::in_range<T>(*value) ? static_cast<T>(*value) : fallback;
}

// Apart from the game's shared generator, so that a shuffle leaves its sequence alone.
struct ShuffleRandom : RandomGenerator {
    // The inverted seed still follows from the run's seed, yet differs from it.
    ShuffleRandom() : RandomGenerator(~Runtime::Current().Options().seed) {}
};

}  // namespace

bool BoolValue(std::string_view text, bool fallback) { return ParseBool(text).value_or(fallback); }
float FloatValue(std::string_view text, float fallback) { return ParseFloat(text).value_or(fallback); }
double DoubleValue(std::string_view text, double fallback) { return ParseDouble(text).value_or(fallback); }
int8_t SbyteValue(std::string_view text, int8_t fallback) { return WholeValue(text, fallback); }
int16_t ShortValue(std::string_view text, int16_t fallback) { return WholeValue(text, fallback); }
int IntValue(std::string_view text, int fallback) { return WholeValue(text, fallback); }
int64_t LongValue(std::string_view text, int64_t fallback) { return WholeValue(text, fallback); }
uint8_t ByteValue(std::string_view text, uint8_t fallback) { return WholeValue(text, fallback); }
uint16_t UshortValue(std::string_view text, uint16_t fallback) { return WholeValue(text, fallback); }
uint32_t UintValue(std::string_view text, uint32_t fallback) { return WholeValue(text, fallback); }

uint64_t UlongValue(std::string_view text, uint64_t fallback) {
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12x", means the fallback; so does a minus sign.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::vector<std::string> ToStringList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (separator == '\0' || IsNullOrEmpty(text)) return pieces;
    // Empty pieces stay: "a,,b" gives "a", "" and "b".
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

std::vector<std::string> Tamsel::Extensions::Pieces(std::string_view text, char separator) {
    std::vector<std::string> pieces = ToStringList(text, separator);
    // Trimmed before the erase, so that a piece of spaces alone goes too.
    for (std::string& piece : pieces) piece = std::string(Trimmed(piece));
    std::erase(pieces, "");
    return pieces;
}

RandomGenerator& Tamsel::Extensions::ShuffleGenerator() { return PerRun<ShuffleRandom>(); }

std::vector<std::string> Varnholt::Util::Pieces(std::string_view text, char separator) {
    // Pieces are not trimmed: "a, b" gives "a" and " b".
    std::vector<std::string> pieces = ToStringList(text, separator);
    std::erase_if(pieces, [](const std::string& piece) { return IsNullOrEmpty(piece); });
    return pieces;
}

// The cast keeps the low 32 bits, so the seed may be negative, and the values come round again
// after about 71.6 minutes.
int Varnholt::Util::SeedFromClock() { return static_cast<int>(Runtime::Current().Clock().UtcMicroseconds()); }
