/*
 * Converts colours from text and into packed bytes or hex digits. Names are matched exactly, lower
 * case included, before the text is tried as hex.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/math.h"

namespace {

constexpr std::pair<std::string_view, uint32_t> NAMED[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},   {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"magenta", 0xFF00FF}, {"cyan", 0x00FFFF},
    {"grey", 0x808080},   {"brown", 0xA52A2A},  {"lime", 0x00FF00},
};

// NaN fails the comparison and becomes 0. Adding a half rounds to nearest, so 0.5 gives 128.
uint32_t ToByte(float channel) { return static_cast<uint32_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : NAMED)
        if (text == name) return Hex(rgb);
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Three or four digits are one to a channel, longer texts two. Five digits fail below, since
    // two pairs cover just four of them.
    const size_t width = text.size() > 4 ? 2 : 1;
    const size_t count = text.size() / width;
    if (count * width != text.size() || count < 3 || count > 4) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at a character that is not hex, so "1G" is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 makes a single F a full 1.
        channels[i] = value / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

uint32_t Color::Packed() const { return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24; }

std::string Color::ToHex() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }
