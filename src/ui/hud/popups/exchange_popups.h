#pragma once

#include "ui/hud/hosted_popup.h"

class CurrencyButtonView;
class TextLabel;

// Turns all of the player's tickets into jewels. It does not open without a ticket.
class TicketExchangePopup : public HostedPopup {
public:
    Ref<TextLabel> ticketText, amountText;
    Ref<Transform> exchangeButton;
    LINKS(ticketText, amountText, exchangeButton)

    void Open(int value) override;
    void TicketExchange();
};

// Sells the tokens that a price lacks, rounded up to whole jewels' worth.
class TokenChangePopup : public HostedPopup {
public:
    Ref<TextLabel> tokenText;
    Ref<CurrencyButtonView> changeButton;
    LINKS(tokenText, changeButton)

    void Open(int missingTokens) override;

private:
    void Grant(int tokens);
};
