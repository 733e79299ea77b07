/*
 * Parses and writes JSON and converts its values leniently, with an empty optional or a shared
 * constant in place of an exception. Text is checked for nesting before the parser sees it. The
 * conversions build on each other: int goes through int64_t, float and bool through double, and
 * int64_t falls back on double for what it cannot take exactly.
 */
#include "engine/io/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace {

// Copying and writing a document recurse, so a file of nothing but "[" could overflow the stack.
constexpr int MAX_DEPTH = 128;

// Counts arrays and objects together, so 128 open levels pass and the 129th fails. Brackets within
// strings do not count. Mismatched ones are left for the parser to reject.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, or the quote in \" would seem to end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

template <class To, class From>
std::optional<To> Narrowed(std::optional<From> value) {
    if (!value) return std::nullopt;
    using Limits = std::numeric_limits<To>;
    // Clamps before the cast, so 3000000000 becomes the int 2147483647. For float, lowest is the
    // most negative value, whereas min would be the smallest positive one.
    return static_cast<To>(std::clamp<From>(*value, Limits::lowest(), Limits::max()));
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

bool IsValidJson(std::string_view text) { return !NestsTooDeeply(text) && Json::accept(text); }

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& object, std::string_view key) {
    // Static, so that the returned reference stays valid; find on a value that is no object gives
    // end.
    static const Json NOTHING;
    const auto member = object.find(key);
    return member == object.end() ? NOTHING : *member;
}

const Json& JsonArray(const Json& object, std::string_view key) {
    static const Json EMPTY = Json::array();
    const Json& member = JsonMember(object, key);
    return member.is_array() ? member : EMPTY;
}

template <>
std::optional<double> JsonAs(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_string()) return std::nullopt;
    const auto number = ParseDouble(value.get_ref<const std::string&>());
    return number && std::isfinite(*number) ? number : std::nullopt;
}

template <>
std::optional<int64_t> JsonAs(const Json& value) {
    // Tested first because is_number_integer also holds for unsigned values, and one above
    // INT64_MAX would turn negative.
    if (value.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX));
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) {
        // Tried before double, which cannot hold every large integer: "9007199254740993" would
        // come back ending in 2.
        if (const auto exact = ParseInt64(value.get_ref<const std::string&>())) return exact;
    }
    const auto number = JsonAs<double>(value);
    if (!number || std::isnan(*number)) return std::nullopt;
    // llrint has no defined result from 2^63 on, so such numbers saturate by their sign first.
    if (std::abs(*number) >= 0x1p63) return *number > 0 ? INT64_MAX : INT64_MIN;
    return std::llrint(*number);
}

template <>
std::optional<int> JsonAs(const Json& value) {
    return Narrowed<int>(JsonAs<int64_t>(value));
}

template <>
std::optional<float> JsonAs(const Json& value) {
    return Narrowed<float>(JsonAs<double>(value));
}

template <>
std::optional<bool> JsonAs(const Json& value) {
    // Numeric texts are judged as numbers, so "0" is false and "0.5" is true; other texts go to
    // ParseBool.
    if (const auto number = JsonAs<double>(value)) return *number != 0;
    return value.is_string() ? ParseBool(value.get_ref<const std::string&>()) : std::nullopt;
}

template <>
std::optional<std::string> JsonAs(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return JsonText(value);
    return std::nullopt;
}

// Widening 0.1f directly would keep its rounding error; parsing its text gives the double nearest
// to 0.1.
Json JsonFloat(float value) { return ParseDouble(ToText(value, "R")).value_or(0); }
