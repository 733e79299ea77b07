/*
 * Holds the one table of restaurant themes and looks rows up by stage id. Themes exposes the whole
 * table as a span and ThemeOf a single row by reference; both point into constant static data, so
 * callers may keep them and nothing is copied.
 */
#include "content/models/theme.h"

#include "content/kit/palette.h"

namespace {

using namespace palette;
using enum ItemType;
using enum Region;

constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

// Rows are filled by position, in the order of Theme's fields, so reordering those fields would
// silently swap colours. The first row doubles as the fallback, and the event row must stay last
// to keep the order that Themes promises.
constexpr Theme THEMES[] = {
    {0, RED, YELLOW, CREAM, PINE, Hex(0xFFF1D6), Hex(0xFBDDB0), Hex(0xFFE3B8), Hex(0xC1DFF1), Hex(0xFBC2AD), Zerazo1,
     Coffee1, Package1, Highway},
    {1, TEAL, RED, WHITE, OAK, Hex(0xFFFBEA), Hex(0xCFF3EA), Hex(0xD4F5F0), Hex(0xC1DFF1), Hex(0xBDECE3), Zerazo2,
     Frosty, Package2, Highway},
    {2, ORANGE, NAVY, CREAM, OAK, Hex(0xE6E9FA), Hex(0xC9D0F2), Hex(0xFFD9A8), Hex(0xFBE7A6), Hex(0xFFD39C), AnimalFry,
     Coke3, Package3, Highway},
    {3, GOLD, SKY, WHITE, PINE, Hex(0xFBE6CF), Hex(0xF3C9A5), Hex(0xFFF4C8), Hex(0xC4E8FA), Hex(0xFFE9A3), Zerazo4,
     Coffee2, Package4, Continent},
    {4, PURPLE, MINT, WHITE, PINE, Hex(0xFBF2FA), Hex(0xE7D8F7), Hex(0xEBDDFB), Hex(0xC3F0DC), Hex(0xDCC9F5), Zerazo5,
     Potato5, Package5, Continent},
    {5, BLUE, PINK, WHITE, PINE, Hex(0xF6F3EA), Hex(0xD5E4F7), Hex(0xE4EEFC), Hex(0xFFD3E2), Hex(0xB9D9FB), Zerazo6,
     Coffee3, Package6, Continent},
    {6, FOREST, ORANGE, CREAM, OAK, Hex(0xF3DDB4), Hex(0xEBCD9B), Hex(0xDDEFCF), Hex(0xB8E6D6), Hex(0xB7E2A8), Hotdog,
     Icecream2, Package7, Island},
    {7, WINE, GOLD, CREAM, WALNUT, Hex(0xEED2AC), Hex(0xDDB88A), Hex(0xF0B598), Hex(0xCDE3F5), Hex(0xF5B3AE), Zerazo8,
     Icecream, Package8, Island},
    {8, ROSE, LIME, WHITE, OAK, Hex(0xFFF4EE), Hex(0xFFD9E4), Hex(0xFFE0EA), Hex(0xD8F0B8), Hex(0xFDC6DA), CarrotCake,
     Coffee4, Package9, Island},
    {9, NAVY, GOLD, WHITE, WALNUT, Hex(0xF8F4FA), Hex(0xDAD8F0), Hex(0xF6EBD3), Hex(0xFBE6AE), Hex(0xB4C6F7), Zerazo10,
     PineappleJuice, Package10, Island},
    {EVENT_THEME_STAGE_ID, CORAL, TEAL, CREAM, PINE, Hex(0xFCEABB), Hex(0xF7DFA6), Hex(0xF2CF8F), Hex(0xBFEFE6),
     Hex(0xFFC9B2), Hotdog, PineappleJuice, Package1001, Beach},
};

}  // namespace

std::span<const Theme> Themes() { return THEMES; }

const Theme& ThemeOf(int stageId) {
    // Searches by id, not by index: 1000 finds the eleventh row, while 42 matches none and falls
    // through to the first.
    for (const Theme& theme : THEMES) {
        if (theme.stageId == stageId) return theme;
    }
    return THEMES[0];
}
