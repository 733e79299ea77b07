#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_fwd.h"

// JSON in and out. Files can be damaged or edited, so nothing here throws on what it is given. This header is slow to
// compile: include it in sources only.

// Nothing for malformed text or absurdly deep nesting.
std::optional<Json> ParseJson(std::string_view text);
// The same verdict without building the document.
bool IsValidJson(std::string_view text);
// Compact unless an indent is given. Malformed UTF-8 is replaced.
std::string JsonText(const Json& value, int indent = -1);

// A null value when `object` is no object or lacks the key, so lookups can be chained.
const Json& JsonMember(const Json& object, std::string_view key);
// An empty array when the member is missing or no array.
const Json& JsonArray(const Json& object, std::string_view key);

// The value as a bool, int, int64_t, float, double, std::string, enumeration (by number) or vector of those. Numbers,
// booleans and their texts convert into each other; a fraction rounds and a number out of range saturates. An element
// that does not convert becomes T{}, so that the others keep their places.
template <class T>
std::optional<T> JsonAs(const Json& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto number = JsonAs<int>(value);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        if (!value.is_array()) return std::nullopt;
        using Element = typename T::value_type;
        T list;
        for (const Json& element : value) list.push_back(JsonAs<Element>(element).value_or(Element{}));
        return list;
    }
}
template <>
std::optional<bool> JsonAs(const Json& value);
template <>
std::optional<int> JsonAs(const Json& value);
template <>
std::optional<int64_t> JsonAs(const Json& value);
template <>
std::optional<float> JsonAs(const Json& value);
template <>
std::optional<double> JsonAs(const Json& value);
template <>
std::optional<std::string> JsonAs(const Json& value);

// The member, or `fallback` when it is missing or does not convert.
template <class T>
T JsonGet(const Json& object, std::string_view key, T fallback = {}) {
    return JsonAs<T>(JsonMember(object, key)).value_or(std::move(fallback));
}

// Sets `field` from the member; leaves it alone and returns false when that is missing or does not convert.
template <class T>
bool JsonRead(const Json& object, std::string_view key, T& field) {
    auto value = JsonAs<T>(JsonMember(object, key));
    if (value) field = std::move(*value);
    return value.has_value();
}

// A float that is written as 0.1, not as 0.10000000149011612.
Json JsonFloat(float value);
