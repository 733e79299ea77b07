#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Text that is not in the form that its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Conversions between UTF-8, which is what every std::string holds, and the forms that files use.
namespace Encoding {

inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text);

// Malformed sequences become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::string ToUtf16LittleEndian(std::string_view text);
std::string FromUtf16LittleEndian(std::string_view bytes);

// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
// Skips white space; throws FormatError for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

}  // namespace Encoding
