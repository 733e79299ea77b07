/*
 * Two popups that trade one currency for another, tickets for jewels and jewels for tokens. Each
 * fills in its amounts before the base opens it, and closes through the notices after the trade.
 */
#include "ui/hud/popups/exchange_popups.h"

#include "framework/gameplay/currency_effect_helper.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/kit/integer_text.h"

namespace {

constexpr int MANY_JEWELS = 30, JEWEL_SHOWER = 50, MOST_FLYING_TOKENS = 15;

}  // namespace

void TicketExchangePopup::Open(int value) {
    const WalletSet& wallets = Game().Wallets();
    if (wallets.Ticket() < 1) return;
    TMP_IntegerText::SetText(ticketText, wallets.Ticket());
    TMP_IntegerText::SetText(amountText, wallets.TicketExchangeCount());
    HostedPopup::Open(value);
}

void TicketExchangePopup::TicketExchange() {
    WalletSet& wallets = Game().Wallets();
    // Read before the tickets are zeroed; at zero jewels the tickets are kept and the popup just
    // closes.
    if (const int jewels = wallets.TicketExchangeCount(); jewels > 0) {
        wallets.AddJewel(jewels);
        wallets.SetTicket(0);
        // 29 jewels give a count of 29, while 30 or more give 50.
        Common::Helper::CurrencyEffectorPlay(
            Hud().jewelEffector,
            {.count = jewels < MANY_JEWELS ? jewels : JEWEL_SHOWER, .spreadOrigin = exchangeButton});
    }
    Hud().Notices().CloseTicketExchangePopup();
}

void TokenChangePopup::Open(int missingTokens) {
    constexpr int UNIT = WalletSet::JEWEL_TOKEN_USE_VALUE;
    // Rounds up to whole jewels: if a jewel bought 10 tokens, 11 missing would cost 2 and grant
    // 20. Zero or less still costs 1.
    const int price = SaturatingAdd(std::max(missingTokens, 1), UNIT - 1) / UNIT;
    const int tokens = price * UNIT;
    TMP_IntegerText::SetText(tokenText, tokens);
    changeButton->Set(ECurrencyType::Jewel, price, {this, [this, tokens] { Grant(tokens); }});
    HostedPopup::Open(missingTokens);
}

void TokenChangePopup::Grant(int tokens) {
    Game().Wallets().AddToken(tokens);
    Common::Helper::CurrencyEffectorPlay(
        Hud().tokenEffector, {.count = std::min(tokens, MOST_FLYING_TOKENS), .spreadOrigin = changeButton->transform});
    Hud().Notices().CloseTokenChangePopup();
}
