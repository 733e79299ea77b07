/*
 * Hashes, encodes, splits and converts texts, in a strict set (Util) and a forgiving one
 * (Extensions) that partly calls each other. Work on characters goes through UTF-16: a text is
 * widened, handled unit by unit and turned back to UTF-8, so lengths and replacements count UTF-16
 * units, not bytes. The hash functions share one helper that gives raw bytes, which each then puts
 * into its own text form.
 */
#include "framework/text/string_extensions.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "framework/log/debug_logger.h"

namespace {

// The result is raw bytes that may include zeros, so it has to be encoded before it is shown or
// stored as text.
std::string Digest(std::string_view text, const EVP_MD* kind) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), bytes, &size, kind, nullptr))
        throw std::runtime_error("The digest is not available");
    return std::string(bytes, bytes + size);
}

// An empty function leaves the text as it is; calling it would throw std::bad_function_call. A
// character outside the basic plane reaches the function as two surrogate units, one call for
// each.
std::u16string Replaced(std::u16string_view units, const Util::StringExtensions::CharReplacer& replace) {
    if (!replace) return std::u16string(units);
    std::u16string result;
    for (char16_t unit : units)
        if (const auto replacement = replace(unit)) result += *replacement;
    return result;
}

std::u16string Reversed(std::u16string units) {
    std::ranges::reverse(units);
    return units;
}

}  // namespace

namespace Util::StringExtensions {

std::string Md5Sum(std::string_view text) {
    std::string digits;
    // The byte is unsigned so that values from 128 up stay positive when formatted; each gives two
    // digits, 10 becoming "0a".
    for (unsigned char byte : Digest(text, EVP_md5())) digits += ToText(byte, "x2");
    return digits;
}

std::string ToSha256(std::string_view text) { return Encoding::ToBase64(Digest(text, EVP_sha256())); }

std::string EncodeToBase64(std::string_view text) { return Encoding::ToBase64(Encoding::ToUtf16LittleEndian(text)); }

std::string DecodeFromBase64(std::string_view base64) {
    return Encoding::FromUtf16LittleEndian(Encoding::FromBase64(base64));
}

std::string Unicode(std::string_view text) { return Encoding::FromUtf16(Encoding::ToUtf16(text)); }

std::string UTF8(std::string_view text) {
    std::string escaped;
    for (char16_t unit : Encoding::ToUtf16(text)) {
        if (unit >= ' ' && unit <= '~')
            escaped += static_cast<char>(unit);
        else
            escaped += "\\u" + ToText(static_cast<int>(unit), "x4");
    }
    return escaped;
}

// The Extensions version drops every underscore, so the leading one is put back here:
// "_stage_data" becomes "StageData" there and "_StageData" here.
std::string ConvertClassString(std::string_view text) {
    return (text.starts_with('_') ? "_" : "") + Extensions::StringExtensions::ConvertClassString(text);
}

std::string Short(std::string_view text, int length) {
    const std::u16string units = Encoding::ToUtf16(text);
    if (std::ssize(units) <= length) return std::string(text);
    // A negative length counts as 0 and gives just "..."; passed to substr unchanged, it would
    // turn into a huge count and keep the whole text.
    return Encoding::FromUtf16(units.substr(0, std::max(length, 0))) + "...";
}

std::string Join(std::span<const std::string> items, std::string_view delimiter) {
    std::string joined;
    for (const std::string& item : items) {
        // Compares addresses, not contents, so a later item equal to the first still gets its
        // delimiter.
        if (&item != items.data()) joined += delimiter;
        joined += item;
    }
    return joined;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The last piece is the one for which find gives npos: substr then cuts the oversized count to
    // the rest of the text, and the loop ends before the wrapped start is used. "a,,b" gives "a",
    // "" and "b"; an empty text gives one empty piece.
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

// The first reversal sets the visiting order and the second restores the text. The order matters
// to a replacer that keeps state between calls, such as one that counts.
std::string ReplaceChar(std::string_view text, const CharReplacer& replace) {
    return Encoding::FromUtf16(Reversed(Replaced(Reversed(Encoding::ToUtf16(text)), replace)));
}

DateTime ToDateTime(std::string_view text, std::string_view format) {
    return Extensions::StringExtensions::ToDateTime(text, DateTime::MinValue(), format);
}

std::string DateTimeToString(DateTime time, std::string_view format) { return time.ToString(format); }

}  // namespace Util::StringExtensions

namespace Extensions::StringExtensions {

std::string DecodeFromBase64(std::string_view base64) {
    try {
        return Util::StringExtensions::DecodeFromBase64(base64);
    } catch (const FormatError&) {
        DebugLogger::LogError("Invalid Base64 string");
        return {};
    }
}

std::string ConvertClassString(std::string_view text) {
    std::string name;
    bool startsWord = true;
    for (char letter : text) {
        // Only a to z are raised, whatever the locale. Underscores are dropped but mark the next
        // letter as a word start, so several in a row act as one.
        if (letter != '_') name += startsWord && letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
        startsWord = letter == '_';
    }
    return name;
}

std::string ReplaceChar(std::string_view text, const CharReplacer& replace) {
    return Encoding::FromUtf16(Replaced(Encoding::ToUtf16(text), replace));
}

DateTime ToDateTime(std::string_view text, DateTime defaultValue, std::string_view format) {
    return DateTime::ParseExact(text, format).value_or(defaultValue);
}

std::optional<Vec3> TryToVector3(std::string_view text) {
    text = Trimmed(text);
    // Parentheses come off only as a pair, so the text has at least two characters here and size()
    // - 2 cannot wrap.
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    const std::vector<std::string> parts = Util::StringExtensions::Split(text, ',');
    // A wrong number of parts is refused silently; only three parts with an unreadable number are
    // logged.
    if (parts.size() != 3) return std::nullopt;

    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    if (x && y && z) return Vec3(*x, *y, *z);
    DebugLogger::LogError("Vector3 parsing failed");
    return std::nullopt;
}

// Unreadable text gives the same result as "(0, 0, 0)"; TryToVector3 tells the two apart.
Vec3 ToVector3(std::string_view text) { return TryToVector3(text).value_or(Vec3(0)); }

}  // namespace Extensions::StringExtensions
