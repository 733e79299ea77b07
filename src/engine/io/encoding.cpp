/*
 * Converts UTF-8 to and from UTF-16 through ICU, and bytes to and from Base64. The little-endian
 * forms add only the byte layout on top of ToUtf16 and FromUtf16. Nothing here keeps state between
 * calls.
 */
#include "engine/io/encoding.h"

#include <unicode/unistr.h>

#include <array>
#include <bit>
#include <cctype>
#include <cstdint>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;

// Maps a byte to its six bits; -1 marks all bytes outside the alphabet, "=" included.
constexpr auto SEXTET_OF = [] {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    for (size_t i = 0; i < ALPHABET.size(); ++i) table[ALPHABET[i]] = static_cast<int8_t>(i);
    return table;
}();

}  // namespace

std::string_view Encoding::WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

std::u16string Encoding::ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string Encoding::FromUtf16(std::u16string_view units) {
    std::string text;
    icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(text);
    return text;
}

std::string Encoding::ToUtf16LittleEndian(std::string_view text) {
    // The units are copied as they lie in memory, which gives little-endian bytes only on such a
    // machine.
    static_assert(std::endian::native == std::endian::little);
    const std::u16string units = ToUtf16(text);
    return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
}

std::string Encoding::FromUtf16LittleEndian(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Without the casts to uint8_t, a byte from 0x80 up could be negative and fill the upper
        // half of the unit.
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    }
    // A lone last byte is half a unit: 41 00 42 becomes "A" and U+FFFD.
    if (bytes.size() % 2 != 0) units += REPLACEMENT_CHARACTER;
    return FromUtf16(units);
}

// Every save passes through here, so it goes by whole groups and plain pointers.
std::string Encoding::ToBase64(std::string_view bytes) {
    // Four bytes need 2 of padding and give (4 + 2) / 3 * 4 = 8 digits; an empty input gives none.
    const size_t size = bytes.size(), padding = (3 - size % 3) % 3;
    std::string text((size + padding) / 3 * 4, '\0');
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const char* digits = ALPHABET.data();
    char* out = text.data();
    for (size_t i = 0; i < size; i += 3) {
        // Bytes past the end count as 0. The single byte 0x41 makes the group 0x410000 and the
        // digits "QQAA", whose last two the padding then overwrites: "QQ==".
        const uint32_t group = in[i] << 16 | (i + 1 < size ? in[i + 1] << 8 : 0) | (i + 2 < size ? in[i + 2] : 0);
        for (int shift = 18; shift >= 0; shift -= 6) *out++ = digits[group >> shift & 63];
    }
    text.replace(text.size() - padding, padding, padding, '=');
    return text;
}

std::string Encoding::FromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int pending = 0;
    size_t length = 0;
    size_t padding = 0;
    for (const uint8_t c : text) {
        if (SEXTET_OF[c] < 0 && std::isspace(c)) continue;
        ++length;
        if (c == '=') {
            ++padding;
            continue;
        }
        // After the first "=", only more of them and white space may follow.
        if (SEXTET_OF[c] < 0 || padding > 0) throw FormatError("The text holds a character that is not Base64.");
        bits = bits << 6 | SEXTET_OF[c];
        pending += 6;
        // The cast keeps the low 8 bits, so older bits left in the buffer do no harm. Over four
        // digits, pending runs 6, 12 to 4, 10 to 2, 8 to 0.
        if (pending >= 8) bytes += static_cast<char>(bits >> (pending -= 8));
    }
    // The length counts the padding but not the white space.
    if (length % 4 != 0 || padding > 2) throw FormatError("The Base64 text has a wrong length.");
    return bytes;
}
