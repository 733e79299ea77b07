/*
 * A price button that shows, checks and takes a payment. `Refresh` is the centre: setters and
 * wallet events lead to it, and it works out whether the price can be paid, then sets the look,
 * the interactability and the text. A press pays, reports and then runs the action, or offers the
 * missing currency if the price could not be met. The price carries meaning by its sign: negative
 * is the maximum, zero is free.
 */
#include "ui/hud/currency/currency_button_view.h"

#include <array>
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/popup_view.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"

namespace {

// As `_moneyIndex`, leaves the choice of wallet to the currency type; any other value names the
// money wallet itself.
constexpr int CURRENT_WALLET = -1;

// By outline type.
using Faces = std::array<SpriteId, 4>;
// The outline type is the index into these tables, so their order must follow that enum.
constexpr Faces GRAY{SpriteId::Btn_Gray_noOutline, SpriteId::Btn_Gray, SpriteId::Btn_Gray2, SpriteId::Btn_Gray3};
constexpr Faces GREEN{SpriteId::Btn_Green_noOutline, SpriteId::Btn_Green, SpriteId::Btn_Green2, SpriteId::Btn_Green3};
constexpr Faces BLUE{SpriteId::Btn_Blue_noOutline, SpriteId::Btn_Blue, SpriteId::Btn_Blue2, SpriteId::Btn_Blue3};
constexpr Faces PINK{SpriteId::Btn_Pink_noOutline, SpriteId::Btn_Pink, SpriteId::Btn_Pink2, SpriteId::Btn_Pink3};
constexpr Faces YELLOW{SpriteId::Btn_Yellow_noOutline, SpriteId::Btn_Yellow, SpriteId::Btn_Yellow2,
                       SpriteId::Btn_Yellow3};

bool IsMoney(ECurrencyType type) { return type == ECurrencyType::Money || type == ECurrencyType::Money_Event; }

// Event money is reported as plain money, through the default.
EUpgradeCurrentType UpgradeMethod(ECurrencyType type) {
    switch (type) {
        case ECurrencyType::Jewel: return EUpgradeCurrentType::Jewel;
        case ECurrencyType::AD: return EUpgradeCurrentType::Ad;
        case ECurrencyType::Token: return EUpgradeCurrentType::Token;
        default: return EUpgradeCurrentType::Money;
    }
}

}  // namespace

void CurrencyButtonView::Init() {
    // `Refresh` calls this each time; the flag keeps the listeners from being added twice.
    if (std::exchange(_isInit, true)) return;
    // Has to be read before `ShowLook` first recolours the text, or the disabled colour could be
    // kept as the original.
    _originalTextColor = valueText->color;
    // Its own faces show whether it can be paid with.
    button->disabledTint = Color::WHITE;
    button->onClick.Add(this, &CurrencyButtonView::OnButtonEvent);
    // A hidden button catches up when it is enabled.
    for (Event<>* change : {&Game().MoneyChange, &Game().JewelChange, &Game().TokenChange})
        change->Add(this, [this] {
            if (IsActiveAndEnabled()) Refresh();
        });
}

void CurrencyButtonView::Set(ECurrencyType currencyType, int needValue, Callback<> action) {
    // An empty action replaces the former one, and a paid press then raises `onPaid` instead.
    _action = std::move(action);
    SetCurrencyNeedValue(currencyType, needValue);
}

void CurrencyButtonView::SetCurrencyNeedValue(ECurrencyType currencyType, int needValue) {
    _currencyType = currencyType;
    _currencyNeedValue = needValue;
    Refresh();
}

// The index decides which balance is checked, which wallet is charged and which money icon is
// shown.
void CurrencyButtonView::SetMoneyIndex(int moneyIndex) {
    _moneyIndex = moneyIndex;
    Refresh();
}

void CurrencyButtonView::Refresh() {
    Init();
    // A price of 0 is still on offer; -1 is not, as nothing is left to buy.
    const bool isOnOffer = !disableButton && _currencyNeedValue >= 0;
    _isEnable = isOnOffer && CanAfford();
    // A jewel price stays lit when it is too high, as a press then leads to the jewel offer.
    ShowLook(_isEnable || (isOnOffer && _currencyType == ECurrencyType::Jewel));
    // A press that would do nothing is no press: a finger that lands on the button and moves on steers the player, as
    // one beside it does.
    const bool offersWhatIsMissing = _currencyType == ECurrencyType::Jewel || _currencyType == ECurrencyType::Token;
    // Money 500 with 300 in hand gives a grey button that takes no press. Jewel 50 with 20 in hand
    // stays lit and pressable, but `_isEnable` is false, so the press leads to the offer.
    button->SetInteractable(_isEnable || (isOnOffer && offersWhatIsMissing));
    RefreshText();
}

bool CurrencyButtonView::CanAfford() const {
    WalletSet& wallets = Game().Wallets();
    // A named wallet goes before the switch, for both kinds of money. `Pay` chooses in the same
    // order, so the balance checked is the one charged.
    if (IsMoney(_currencyType) && _moneyIndex != CURRENT_WALLET)
        return wallets.SpendableMoney(_moneyIndex) >= _currencyNeedValue;
    // Only the money that the counters show: a level's money stays out of sight until its claim.
    switch (_currencyType) {
        case ECurrencyType::Money: return wallets.SpendableMainMoney() >= _currencyNeedValue;
        case ECurrencyType::Money_Event:
            return wallets.SpendableMoney(wallets.CurEventMoneyIndex()) >= _currencyNeedValue;
        case ECurrencyType::Jewel: return wallets.UsableJewel() >= _currencyNeedValue;
        // Whoever owns a token button disables it when tokens are short.
        case ECurrencyType::Token:
        // Watching an ad takes nothing from a wallet.
        case ECurrencyType::AD: return true;
        // A currency not listed here can never be paid, so its button stays grey.
        default: return false;
    }
}

// Face and icon change together for jewels, ads and tokens. Money sets its face in the switch and
// its icon after it, as that icon depends on the wallet index.
void CurrencyButtonView::ShowLook(bool lit) {
    const auto showFace = [&](const Faces& faces) {
        // All currencies share the grey faces when unlit; the outline type is kept, so the shape
        // of the button does not change with the price.
        background->SetSprite(Hud().GetSprite((lit ? faces : GRAY)[ToInt(outlineType)]));
    };
    const auto show = [&](const Faces& faces, SpriteId litIcon, SpriteId deadIcon) {
        showFace(faces);
        icon->SetSprite(Hud().GetSprite(lit ? litIcon : deadIcon));
    };
    valueText->color = lit ? _originalTextColor : disabledTextColor;
    switch (_currencyType) {
        case ECurrencyType::Jewel: return show(YELLOW, SpriteId::JewelUI, SpriteId::JewelUIDisable);
        case ECurrencyType::AD: return show(BLUE, SpriteId::Ad, SpriteId::ADDisable);
        case ECurrencyType::Token: return show(PINK, SpriteId::Token, SpriteId::TokenDisable);
        // Other types than the three above get the green face, and those that are not money keep
        // the icon they had.
        default: showFace(GREEN);
    }
    if (IsMoney(_currencyType))
        icon->SetSprite(
            Common::Helper::GetMoneySprite(lit ? EMoneyType::Rect : EMoneyType::RectDisable, 0, false, _moneyIndex));
}

void CurrencyButtonView::RefreshText() {
    // Below zero reads as the maximum, a positive price as its count, and zero as free. An ad also
    // reads as free, whatever its value.
    if (_currencyNeedValue < 0)
        LocaleHelper::Localize(valueText, "MAX_TAG");
    else if (_currencyNeedValue > 0 && _currencyType != ECurrencyType::AD)
        Common::Helper::SetCountText(_currencyNeedValue, valueText);
    else
        LocaleHelper::Localize(valueText, StringManager::ChangeKey("Free"));
}

void CurrencyButtonView::OnButtonEvent() {
    // A dead button offers nothing: it is not the price that stops it.
    if (!_isEnable) return disableButton ? void() : OfferMissingCurrency();
    // Checked before paying, so that nothing is charged when no one would receive the purchase.
    if (!_action && !onPaid.HasListeners()) return;
    // The wallet has the last word: `CanAfford` passes tokens without looking at the balance, so
    // an enabled button is no proof that the payment goes through.
    if (!Pay()) return;
    // Sent before the action, which may raise the very levels that the report reads; the rank is
    // thus the one from before the purchase.
    SendAnalytics();
    // The action takes precedence: with one set, `onPaid` is not raised.
    if (_action)
        _action();
    else
        onPaid.Raise();
}

// Takes the price from the wallet that `CanAfford` looked at and returns whether that worked.
bool CurrencyButtonView::Pay() const {
    WalletSet& wallets = Game().Wallets();
    if (IsMoney(_currencyType) && _moneyIndex != CURRENT_WALLET)
        return wallets.UseMoney(_moneyIndex, _currencyNeedValue);
    switch (_currencyType) {
        case ECurrencyType::Money: return wallets.UseMainMoney(_currencyNeedValue);
        case ECurrencyType::Money_Event: return wallets.UseEventMoney(_currencyNeedValue);
        case ECurrencyType::Jewel: return wallets.UseJewel(_currencyNeedValue);
        case ECurrencyType::Token: return wallets.UseToken(_currencyNeedValue);
        // An ad counts as paid with nothing taken; an unknown currency fails, so its action does
        // not run.
        default: return _currencyType == ECurrencyType::AD;
    }
}

void CurrencyButtonView::OfferMissingCurrency() const {
    // At the maximum there is no price, so no currency is missing.
    if (_currencyNeedValue < 0) return;
    Hud().Popups().StandAbove(*this);
    const int missingTokens = _currencyNeedValue - Game().Wallets().Token();
    if (_currencyType == ECurrencyType::Token && missingTokens > 0)
        Hud().Notices().OpenTokenUICurrencyButton(missingTokens);
    else if (_currencyType == ECurrencyType::Jewel)
        Hud().Offers().OpenJewelUICurrencyButton();
}

void CurrencyButtonView::SendAnalytics() const {
    // Buttons without a stated use report nothing, not even a jewel payment.
    if (whereToUse == EWhereToUse::None) return;
    // Jewel payments get this report in addition to the upgrade report below.
    if (_currencyType == ECurrencyType::Jewel) AnalyticsHelper::SendWhereToUseTutorialJewel(whereToUse);

    const UpgradeLevels& levels = Game().Levels();
    const auto report = [this](EUpgradeType type, int rank) {
        AnalyticsHelper::Upgrade(type, whereToUse, rank, UpgradeMethod(_currencyType), 1);
    };
    switch (whereToUse) {
        case EWhereToUse::PlayerMoveSpeed: return report(EUpgradeType::Player, levels.playerMoveSpeedLevel);
        case EWhereToUse::PlayerCapacity: return report(EUpgradeType::Player, levels.playerMaxCountLevel);
        case EWhereToUse::PlayerPriceUp: return report(EUpgradeType::Player, levels.playerPriceUpLevel);
        // Worker ranks come from the first entry of the per-zone levels.
        case EWhereToUse::WorkerMoveSpeed: return report(EUpgradeType::Worker, levels.zoneWorkerMoveSpeedLevel[0]);
        case EWhereToUse::WorkerCapacity: return report(EUpgradeType::Worker, levels.zoneWorkerMaxCountLevel[0]);
        case EWhereToUse::WorkerEmploy: return report(EUpgradeType::Worker, levels.zoneWorkerCount[0]);
        // Other uses are not upgrades; for them, a jewel payment has already been reported above.
        default: return;
    }
}
