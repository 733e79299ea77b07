#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum.h"

// Values as text and back, the same on every machine whatever its locale.
//
//   Format("{0:00}:{1:00} {2}", 3, 7, true)   "03:07 True"
//
// A hole is {index[,width][:style]}; "{{" and "}}" are braces. A hole that is malformed or has no argument stays as it
// is written, since patterns also come from translated texts.
//
// Number styles: "F2" (fixed), "N0" (fixed with thousands), "D3" (padded), "X2" (hexadecimal), "P0" (percent), "R"
// (reads back exactly), or a picture such as "00", "0.##" or "#,##0". Halves round away from zero. Without a style a
// float shows at most 7 digits and a double 15. Date styles are in date_time.h.

// One argument of Format. It points at its value, so it lasts no longer than the call.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : _value(&value), _write(&Write<T>) {}

    std::string Text(std::string_view style = {}) const { return _write(_value, style); }

private:
    static std::string IntegerText(uint64_t bits, bool isSigned, int size, std::string_view style);
    static std::string RealText(double value, bool isSingle, std::string_view style);

    template <class T>
    static std::string Write(const void* erased, std::string_view style) {
        const T& value = *static_cast<const T*>(erased);
        if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::integral<T>) {
            return IntegerText(static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T), style);
        } else if constexpr (std::floating_point<T>) {
            return RealText(value, std::same_as<T, float>, style);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (requires { value.ToString(style); }) {
            return value.ToString(style);
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (NamedEnum<T>) {
            return EnumName(value);
        } else if constexpr (std::is_enum_v<T>) {
            return IntegerText(static_cast<uint64_t>(value), true, sizeof(T), style);
        } else if constexpr (requires { value.string(); }) {
            return value.string();
        } else {
            return value.str();
        }
    }

    const void* _value;
    std::string (*_write)(const void*, std::string_view);
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);
// For arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, std::span<const FormatArgument>(list.begin(), list.size()));
}

// One value, as a hole with this style would show it.
inline std::string ToText(FormatArgument value, std::string_view style = {}) { return value.Text(style); }

// The text without the white space at its ends.
std::string_view Trimmed(std::string_view text);

// Each allows blanks around the value and a sign, and gives nothing for any other text or a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
