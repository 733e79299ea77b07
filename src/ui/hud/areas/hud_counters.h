#pragma once

#include "ui/hud/ui_manager.h"

class CurrencyView;
class Image;
class TextLabel;

// Keeps the currency counters in step with the wallets, and chooses which of them show.
class HudCounters : public Component {
public:
    // The HUD's counters, and the unseen column that the flying icons aim at.
    Ref<CurrencyView> currencyView, currencyEffectView;
    Ref<Image> moneyImage;
    Ref<TextLabel> itemCountText, eventItemCountText, jewelCountText, tokenCountText;
    LINKS(currencyView, currencyEffectView, moneyImage, itemCountText, eventItemCountText, jewelCountText,
          tokenCountText)

    void Start() override;

    void MoneyCount();
    void MaxMoneyCount();
    void JewelCount();
    void TokenCount();
    void MoneySpriteChange();
    // The icon and count of one wallet; -1 is the main one.
    void SetMoneyCount(int moneyIndex = -1);
    void SetMaxMoneyCount();
    void SetMainMoneyCount();
    // The font size for a count.
    static int ChangeSize(std::string_view text) { return text.size() < 5 ? LARGE_COUNT : SMALL_COUNT; }
    static int ChangeSize(int value) { return value < 100 ? LARGE_COUNT : SMALL_COUNT; }

    // The stage's usual counters, and those of each screen while it is open.
    void ActiveCurrency(bool isEventStage, bool isRefresh);
    void ActiveCurrencyAtPopup(bool isOpen);
    void ActiveCurrencyAtStore(bool isOpen) { ActiveCurrencyAtPopup(isOpen); }
    void ActiveCurrencyAtEventPopup(bool isOpen) { ActiveCurrencyAtPopup(isOpen); }
    void ActiveCurrencyAtDrawStore(bool isOpen);
    void ActiveCurrencyAtStaffEquipWait(bool isOpen);
    void ActiveCurrencyAtRollingOffer(bool isOpen);

private:
    static constexpr int LARGE_COUNT = 28, SMALL_COUNT = 25;

    struct Shown {
        bool money = false, eventMoney = false, jewelAndToken = true;
    };

    void Show(Shown shown, bool isRefresh);
    void ShowIn(CurrencyView& column, Shown shown);
};
