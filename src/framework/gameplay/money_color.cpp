/*
 * Looks a wallet's colour up in a fixed palette by money index, with gold for what the palette
 * lacks.
 */
#include "framework/gameplay/money_color.h"

#include <iterator>

Color MoneyColor(int moneyIndex) {
    static constexpr Color COLORS[] = {
        Color::Hex(0x5FD35A), Color::Hex(0x58AEFF), Color::Hex(0xFF86B5), Color::Hex(0x36D1B4), Color::Hex(0xB5DD3C),
        Color::Hex(0xB58BFA), Color::Hex(0xFF9F45), Color::Hex(0xFA6B62), Color::Hex(0x4FDAF0), Color::Hex(0x8A8FFA)};
    // The event's coins are gold.
    constexpr Color GOLD = Color::Hex(0xFFC233);
    // Index 9 is the last palette entry; 10, 1000 and -1 give gold.
    return moneyIndex >= 0 && moneyIndex < std::ssize(COLORS) ? COLORS[moneyIndex] : GOLD;
}
