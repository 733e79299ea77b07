#include "engine/io/encoding.h"

#include <unicode/unistr.h>

#include <array>
#include <cctype>
#include <cstdint>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;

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
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : ToUtf16(text)) {
        bytes += static_cast<char>(unit);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Encoding::FromUtf16LittleEndian(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    }
    if (bytes.size() % 2 != 0) units += REPLACEMENT_CHARACTER;
    return FromUtf16(units);
}

std::string Encoding::ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    uint32_t bits = 0;
    int pending = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += ALPHABET[bits >> (pending - 6) & 63];
    }
    if (pending > 0) text += ALPHABET[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += '=';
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
        if (SEXTET_OF[c] < 0 || padding > 0) throw FormatError("The text holds a character that is not Base64.");
        bits = bits << 6 | SEXTET_OF[c];
        pending += 6;
        if (pending >= 8) bytes += static_cast<char>(bits >> (pending -= 8));
    }
    if (length % 4 != 0 || padding > 2) throw FormatError("The Base64 text has a wrong length.");
    return bytes;
}
