// Small chores on lists, maps and texts. What the two libraries do alike needs no namespace.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

template <std::ranges::sized_range List>
bool IsWithinRange(const List& list, int64_t index) {
    return index >= 0 && index < std::ranges::ssize(list);
}

template <std::ranges::input_range List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

template <std::ranges::sized_range List>
bool IsOutOfRange(const List& list, int64_t index) {
    return !IsWithinRange(list, index);
}

// `value` receives the element, or its type's default when there is none at the index.
template <std::ranges::random_access_range List, class Value>
bool TryGetValue(const List& list, int64_t index, Value& value) {
    const bool found = IsWithinRange(list, index);
    value = found ? Value(std::ranges::begin(list)[index]) : Value();
    return found;
}

// The same read, where the default serves as well as an element.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> ValueOrDefault(const List& list, int64_t index) {
    std::ranges::range_value_t<List> value;
    TryGetValue(list, index, value);
    return value;
}

template <class Map>
typename Map::mapped_type& GetOrNew(Map& map, const typename Map::key_type& key) {
    return map[key];
}

// The text "null" counts as empty, as that is what a missing value reads as in tables and remote settings.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

template <std::ranges::sized_range Collection>
    requires(!std::is_convertible_v<const Collection&, std::string_view>)
bool IsNullOrEmpty(const Collection& collection) {
    return std::ranges::empty(collection);
}

// Each gives the fallback unless the whole text is a value within the type's range.
bool BoolValue(std::string_view text, bool fallback = false);
float FloatValue(std::string_view text, float fallback = 0);
double DoubleValue(std::string_view text, double fallback = 0);
int8_t SbyteValue(std::string_view text, int8_t fallback = 0);
int16_t ShortValue(std::string_view text, int16_t fallback = 0);
int IntValue(std::string_view text, int fallback = 0);
int64_t LongValue(std::string_view text, int64_t fallback = 0);
uint8_t ByteValue(std::string_view text, uint8_t fallback = 0);
uint16_t UshortValue(std::string_view text, uint16_t fallback = 0);
uint32_t UintValue(std::string_view text, uint32_t fallback = 0);
uint64_t UlongValue(std::string_view text, uint64_t fallback = 0);

// Every piece as it stands, empty ones too.
std::vector<std::string> ToStringList(std::string_view text, char separator = ',');

// `ToIntList(text)` and its like: the pieces that CUT makes of a text, each read by PARSE.
template <auto CUT, auto PARSE>
inline constexpr auto TYPED_LIST = [](std::string_view text, char separator = ',') {
    std::vector<decltype(PARSE(text, {}))> list;
    for (const std::string& piece : CUT(text, separator)) list.push_back(PARSE(piece, {}));
    return list;
};

namespace Tamsel::Extensions {

// Trimmed, without the blank ones.
std::vector<std::string> Pieces(std::string_view text, char separator);

// A piece whose conversion throws is dropped.
template <class Convert>
auto ToList(std::string_view text, Convert onConvert, char separator = ',') {
    std::vector<std::invoke_result_t<Convert, const std::string&>> list;
    for (const std::string& piece : Pieces(text, separator)) {
        try {
            list.push_back(onConvert(piece));
        } catch (const std::exception&) {
            continue;
        }
    }
    return list;
}

inline constexpr auto ToBoolList = TYPED_LIST<Pieces, BoolValue>;
inline constexpr auto ToFloatList = TYPED_LIST<Pieces, FloatValue>;
inline constexpr auto ToDoubleList = TYPED_LIST<Pieces, DoubleValue>;
inline constexpr auto ToSbyteList = TYPED_LIST<Pieces, SbyteValue>;
inline constexpr auto ToShortList = TYPED_LIST<Pieces, ShortValue>;
inline constexpr auto ToIntList = TYPED_LIST<Pieces, IntValue>;
inline constexpr auto ToLongList = TYPED_LIST<Pieces, LongValue>;
inline constexpr auto ToByteList = TYPED_LIST<Pieces, ByteValue>;
inline constexpr auto ToUshortList = TYPED_LIST<Pieces, UshortValue>;
inline constexpr auto ToUintList = TYPED_LIST<Pieces, UintValue>;
inline constexpr auto ToUlongList = TYPED_LIST<Pieces, UlongValue>;

template <class Map>
typename Map::mapped_type& GetOrNewArray(Map& map, const typename Map::key_type& key, size_t length) {
    if (!map.contains(key)) map[key].resize(length);
    return map[key];
}

RandomGenerator& ShuffleGenerator();

// Every order is as likely as any other; a seed always gives the same one.
template <class List>
void Shuffle(List& list, std::optional<int> seed = {}) {
    RandomGenerator seeded(static_cast<uint64_t>(seed.value_or(0)));
    RandomGenerator& random = seed ? seeded : ShuffleGenerator();
    const auto items = std::ranges::begin(list);
    for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::iter_swap(items + (count - 1), items + random.Range(0, count));
    }
}

template <class List>
void FisherYatesShuffle(List& list, std::optional<int> seed = {}) {
    Shuffle(list, seed);
}

}  // namespace Tamsel::Extensions

namespace Varnholt::Util {

// Untrimmed, without those that are empty or "null".
std::vector<std::string> Pieces(std::string_view text, char separator);

template <class Convert>
auto ToList(std::string_view text, Convert onConvert, char separator = ',') {
    std::vector<std::invoke_result_t<Convert, const std::string&>> list;
    for (const std::string& piece : Pieces(text, separator)) list.push_back(onConvert(piece));
    return list;
}

inline constexpr auto ToBoolList = TYPED_LIST<Pieces, BoolValue>;
inline constexpr auto ToFloatList = TYPED_LIST<Pieces, FloatValue>;
inline constexpr auto ToDoubleList = TYPED_LIST<Pieces, DoubleValue>;
inline constexpr auto ToSbyteList = TYPED_LIST<Pieces, SbyteValue>;
inline constexpr auto ToShortList = TYPED_LIST<Pieces, ShortValue>;
inline constexpr auto ToIntList = TYPED_LIST<Pieces, IntValue>;
inline constexpr auto ToLongList = TYPED_LIST<Pieces, LongValue>;
inline constexpr auto ToByteList = TYPED_LIST<Pieces, ByteValue>;
inline constexpr auto ToUshortList = TYPED_LIST<Pieces, UshortValue>;
inline constexpr auto ToUintList = TYPED_LIST<Pieces, UintValue>;
inline constexpr auto ToUlongList = TYPED_LIST<Pieces, UlongValue>;

int SeedFromClock();

// Trades elements between the two halves of the list, so not every order is as likely.
template <class List>
void Shuffle(List& list, std::optional<int> seed = {}) {
    constexpr int PASSES = 5;
    RandomGenerator random(static_cast<uint64_t>(seed ? *seed : SeedFromClock()));
    const auto items = std::ranges::begin(list);
    const int count = static_cast<int>(std::ranges::size(list));
    for (int pass = 0; pass < PASSES; ++pass) {
        for (int i = 0; i < count / 2; ++i) std::iter_swap(items + i, items + random.Range(count / 2, count));
    }
}

inline void ShuffleIntArray(std::span<int> numbers) { Shuffle(numbers); }
inline void ShuffleIntList(std::vector<int>& numbers) { Shuffle(numbers); }
inline void ShuffleStringList(std::span<std::string> texts) { Shuffle(texts); }

}  // namespace Varnholt::Util
