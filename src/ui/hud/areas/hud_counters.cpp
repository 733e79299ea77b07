/*
 * Writes the wallets' amounts into the HUD's labels and switches the currency counters on and off.
 * Start subscribes to the game's change events and then fills the labels once, after which each
 * event rewrites its own label. The main label and icon are shared: a screen may borrow them for
 * another wallet through SetMoneyCount, and SetMainMoneyCount gives them back. The ActiveCurrency
 * methods choose a set of counters for the stage or an open screen and apply it to the columns
 * through ShowIn.
 */
#include "ui/hud/areas/hud_counters.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/wallet_set.h"
#include "ui/hud/currency/currency_view.h"

namespace {

void ShowCount(int count, const Ref<TextLabel>& label) {
    Common::Helper::SetCountText(count, label);
    // The size comes from the text as formatted, so the text must be set first: four characters
    // give 28, five give 25.
    label->SetFontSize(static_cast<float>(HudCounters::ChangeSize(label->Text())));
}

}  // namespace

HudCounters& UIManager::Counters() { return Area<HudCounters>(); }

void HudCounters::Start() {
    GameManager& game = Game();
    game.ChangeStageEvent.Add(this, &HudCounters::MoneySpriteChange);
    game.MoneyChange.Add(this, &HudCounters::MoneyCount);
    game.MaxMoneyChange.Add(this, &HudCounters::MaxMoneyCount);
    game.JewelChange.Add(this, &HudCounters::JewelCount);
    game.TokenChange.Add(this, &HudCounters::TokenCount);

    // The events report changes only, so the present values are written here. MaxMoneyCount is
    // left out because it writes to the same label as MoneyCount.
    MoneySpriteChange();
    MoneyCount();
    JewelCount();
    TokenCount();
}

void HudCounters::MoneyCount() {
    WalletSet& wallets = Game().Wallets();
    // On an event stage the main counter shows the wallet of the stage that was left, which levels here do not pay.
    const int main = wallets.MainMoney();
    ShowCount(Game().IsEventStage() ? main : WalletSet::SeenMoney(main, Game().CurMoneyIndex()), itemCountText);
    ShowCount(WalletSet::SeenMoney(wallets.EventMoney(), wallets.CurEventMoneyIndex()), eventItemCountText);
}

// Replaces the number in the main label until the next MoneyCount.
void HudCounters::MaxMoneyCount() { ShowCount(Game().Wallets().MaxMainMoney(), itemCountText); }

void HudCounters::JewelCount() {
    ShowCount(Game().Wallets().Jewel(), jewelCountText);
    // The box appears with the first jewel and is not hidden here when the count falls back to 0.
    if (Game().Wallets().Jewel() > 0) Hud().jewelBox->SetActive(true);
}

void HudCounters::TokenCount() {
    ShowCount(Game().Wallets().Token(), tokenCountText);
    if (Game().Wallets().Token() <= 0) return;
    // Tokens bring up the jewel box too, even for a player without jewels.
    Hud().jewelBox->SetActive(true);
    Hud().tokenBox->SetActive(true);
}

void HudCounters::MoneySpriteChange() {
    moneyImage->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Basic, 0, true));
}

// Changes the icon and number of the main counter together. Any later MoneyCount overwrites the
// number but not the icon, so a screen that borrows the counter ends with SetMainMoneyCount, which
// restores both.
void HudCounters::SetMoneyCount(int moneyIndex) {
    WalletSet& wallets = Game().Wallets();
    if (moneyIndex == -1) moneyIndex = wallets.GetMainMoneyIndex();
    moneyImage->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Basic, 0, false, moneyIndex));
    ShowCount(wallets.GetMoney(moneyIndex), itemCountText);
}

void HudCounters::SetMaxMoneyCount() { SetMoneyCount(Game().CurMoneyIndex()); }

void HudCounters::SetMainMoneyCount() {
    MoneySpriteChange();
    MoneyCount();
}

void HudCounters::ActiveCurrency(bool isEventStage, bool isRefresh) {
    Show({.money = !isEventStage, .eventMoney = isEventStage}, isRefresh);
}

// An open popup shows plain money on any stage; after closing, an event stage gets its event money
// back. The layout is refreshed on opening only.
void HudCounters::ActiveCurrencyAtPopup(bool isOpen) { ActiveCurrency(!isOpen && Game().IsEventStage(), isOpen); }

void HudCounters::ActiveCurrencyAtDrawStore(bool isOpen) {
    if (isOpen)
        Show({}, true);
    else
        ActiveCurrency(Game().IsEventStage(), true);
}

void HudCounters::ActiveCurrencyAtStaffEquipWait(bool isOpen) {
    if (isOpen)
        Show({.jewelAndToken = false}, true);
    else
        ActiveCurrency(Game().IsEventStage(), false);
}

// Unlike the other screens, this one changes the HUD's own column and leaves the column for flying
// icons as it was.
void HudCounters::ActiveCurrencyAtRollingOffer(bool isOpen) {
    const bool showsEventMoney = !isOpen && Game().IsEventStage();
    ShowIn(*currencyView, {.money = !showsEventMoney, .eventMoney = showsEventMoney});
    currencyView->Refresh();
}

void HudCounters::Show(Shown shown, bool isRefresh) {
    currencyEffectView->ActiveCurrency(ECurrencyUIType::MaxMoney);
    for (const Ref<CurrencyView>& column : {currencyView, currencyEffectView}) {
        ShowIn(*column, shown);
        if (isRefresh) column->Refresh();
    }
}

// Sets all four counters each time, so nothing is left over from the screen before.
void HudCounters::ShowIn(CurrencyView& column, Shown shown) {
    column.Counter(ECurrencyUIType::Money)->gameObject->SetActive(shown.money);
    column.Counter(ECurrencyUIType::EventMoney)->gameObject->SetActive(shown.eventMoney);
    column.Counter(ECurrencyUIType::Jewel)->gameObject->SetActive(shown.jewelAndToken);
    column.Counter(ECurrencyUIType::Token)->gameObject->SetActive(shown.jewelAndToken);
}
