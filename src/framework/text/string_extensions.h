// Small operations on texts, and objects with FIELDS to and from JSON. Util is the set that the game uses; Extensions
// is the forgiving one, and says where it differs.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/text/field_codec.h"

namespace Util::StringExtensions {

inline constexpr std::string_view DefaultFormatForDateTime = DateTime::STORED_STYLE;

// A field whose member is missing becomes 0, false or empty. Doubles are left alone.
template <class T>
bool DecodeTo(const Json& node, T& object) {
    if (FieldCodec::Decode(node, FieldSet::Of(object), &object, FieldCodec::TABLES)) return true;
    Log::Info("Not JsonClass!!!");
    return false;
}

// Leaves out 64-bit integers. The caller includes json.h.
template <class T, class Document = Json>
Document EncodeToJsonClass(const T& object) {
    Document result;
    FieldCodec::Encode(FieldSet::Of(object), &object, FieldCodec::TABLES, result);
    return result;
}

template <class T>
std::string Obj2String(const T& object) {
    return FieldCodec::Describe(TypeName(typeid(T)), FieldSet::Of(object), &object);
}

// In lower-case hexadecimal.
std::string Md5Sum(std::string_view text);
// In Base64.
std::string ToSha256(std::string_view text);
// Both hold the text as little-endian UTF-16. Decoding throws FormatError.
std::string EncodeToBase64(std::string_view text);
std::string DecodeFromBase64(std::string_view base64);
// Replaces what is not valid UTF-8.
std::string Unicode(std::string_view text);
// Printable ASCII, with everything else as \u escapes.
std::string UTF8(std::string_view text);

// "stage_object_data" gives "StageObjectData"; a leading underscore stays.
std::string ConvertClassString(std::string_view text);
// At most `length` characters, then "...".
std::string Short(std::string_view text, int length = 7);
std::string Join(std::span<const std::string> items, std::string_view delimiter = ",");
// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
// Gives a character's replacement, or nothing to remove it.
using CharReplacer = std::function<std::optional<char16_t>(char16_t)>;
// Visits the characters from the last to the first.
std::string ReplaceChar(std::string_view text, const CharReplacer& replace);

// The minimum date for a text that does not fit the format.
DateTime ToDateTime(std::string_view text, std::string_view format = DefaultFormatForDateTime);
std::string DateTimeToString(DateTime time, std::string_view format = DefaultFormatForDateTime);

}  // namespace Util::StringExtensions

namespace Extensions::StringExtensions {

using Util::StringExtensions::CharReplacer, Util::StringExtensions::DateTimeToString,
    Util::StringExtensions::DefaultFormatForDateTime, Util::StringExtensions::EncodeToBase64,
    Util::StringExtensions::Join, Util::StringExtensions::Md5Sum, Util::StringExtensions::Obj2String,
    Util::StringExtensions::Short, Util::StringExtensions::ToSha256, Util::StringExtensions::Unicode,
    Util::StringExtensions::UTF8;

// A field whose member is missing keeps its value. Doubles are filled.
template <class T>
bool DecodeTo(const Json& node, T& object) {
    return FieldCodec::Decode(node, FieldSet::Of(object), &object, FieldCodec::LENIENT);
}

template <class T, class Document = Json>
Document EncodeToJsonClass(const T& object) {
    Document result;
    FieldCodec::Encode(FieldSet::Of(object), &object, FieldCodec::LENIENT, result);
    return result;
}

// Logs and gives an empty text instead of throwing.
std::string DecodeFromBase64(std::string_view base64);
// Also removes a leading underscore.
std::string ConvertClassString(std::string_view text);
// Visits the characters from the first to the last.
std::string ReplaceChar(std::string_view text, const CharReplacer& replace);
DateTime ToDateTime(std::string_view text, DateTime defaultValue, std::string_view format = DefaultFormatForDateTime);

// Reads "(1, 2.5, 3)", with or without the parentheses.
std::optional<Vec3> TryToVector3(std::string_view text);
Vec3 ToVector3(std::string_view text);

}  // namespace Extensions::StringExtensions
