/*
 * Shows one ability's level and prices and sells the next level through a money button and an ad
 * button. The terms decide which buttons appear and who charges. By default a price button takes
 * payment and then calls Apply; with sellsByPurchase a click goes to Purchase, which charges here.
 * All ways end in Apply, which raises the level, redraws this slot and raises Upgraded so that the
 * panel can refresh the rest. Reports are sent before Apply while the old level still stands.
 */
#include "ui/panels/upgrade_slot.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/rewarded_ad.h"

namespace {

constexpr float OFFER_DELAY_AFTER_AD = 0.5f;

}  // namespace

void UpgradeSlot::Awake() {
    moneyButton->whereToUse = adButton->whereToUse = Ability().Names().upgradeId;
    adButton->onPaid.Add(this, &UpgradeSlot::Apply);
    // Only one of the two is hooked up, so that a single press cannot raise the level twice.
    // onClick comes before any payment, onPaid after it.
    if (_terms.sellsByPurchase)
        moneyButton->button->onClick.Add(this, &UpgradeSlot::Purchase);
    else
        moneyButton->onPaid.Add(this, &UpgradeSlot::Apply);
}

void UpgradeSlot::Show(Zone zone) {
    _zone = zone;
    const AbilityUpgrade ability = Ability();
    const bool isForSale = !ability.IsAtTop(), isAdLevel = AbilityUpgrade::IsADUpgradeButton(ability.Level());
    ShowLevel(ability.Level());
    if (profitIcon) profitIcon->SetSprite(Common::Helper::GetProfitSprite());
    // A price button charges before it asks, so none may be left to press at the top.
    moneyButton->gameObject->SetActive(isForSale && !(_terms.alternates && isAdLevel));
    // With alternating terms level 2 shows only the ad button and level 3 only the money button;
    // otherwise both show until the top.
    adButton->gameObject->SetActive(isForSale && (!_terms.alternates || isAdLevel));
    maxMarker->SetActive(!isForSale);
    if (isForSale) ShowPrices(ability);
    ShowCover();
}

void UpgradeSlot::Refresh() {
    ShowCover();
    // Jewels may have been spent in another slot, so an offer that can no longer be paid turns
    // back into an ad. The reverse waits for the next Show.
    if (adButton->CurrencyType() == ECurrencyType::Jewel && Game().Wallets().Jewel() < WalletSet::AD_JEWEL_USE_VALUE)
        OfferAd();
}

void UpgradeSlot::ShowLevel(int level) {
    // Levels are stored from 0 and shown from 1, so a fresh ability reads Lv.1.
    if (levelText) levelText->SetText(Format("Lv.{0}", SaturatingAdd(level, 1)));
    const int count = static_cast<int>(points.size());
    // With five pips at level 7, the first two have the colour of the later pass and the other
    // three the plain bought one. At level 3 three are bought and two are not.
    for (int i = 0; i < count; ++i) points[i]->color = upgradePointColor[level > i + count ? 2 : level > i ? 1 : 0];
}

void UpgradeSlot::ShowPrices(const AbilityUpgrade& ability) {
    const CostItem cost = ability.NextCost();
    // Purchase charges only money, so a slot that sells through it never shows a jewel price.
    const bool costsJewels = cost.itemType == ItemType::Jewel && !_terms.sellsByPurchase;
    if (costsJewels)
        moneyButton->SetCurrencyNeedValue(ECurrencyType::Jewel, cost.itemCount);
    else
        moneyButton->SetCurrencyNeedValue(Game().IsEventStage() ? ECurrencyType::Money_Event : ECurrencyType::Money,
                                          ability.NextMoneyPrice());

    if (_terms.takesJewels && !costsJewels && Game().Wallets().UsableJewel() >= WalletSet::AD_JEWEL_USE_VALUE)
        adButton->Set(ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE, nullptr);
    else
        OfferAd();
}

void UpgradeSlot::OfferAd() { adButton->Set(ECurrencyType::AD, 0, {this, &UpgradeSlot::WatchAd}); }

void UpgradeSlot::ShowCover() {
    if (!cover) return;
    // An ability already at its top stays uncovered even in a zone without workers.
    const bool isLocked = AbilityUpgrade(UpgradeKind::WorkerEmploy, _zone).Level() < 1 && !Ability().IsAtTop();
    cover->SetActive(isLocked);
    for (const Ref<CurrencyButtonView>& button : {moneyButton, adButton}) {
        button->disableButton = isLocked;
        button->Refresh();
    }
}

void UpgradeSlot::Apply() {
    // At the top nothing was raised, so there is no effect, redraw or event.
    if (!Ability().Apply()) return;
    effect->Restart();
    Show(_zone);
    Upgraded.Raise();
}

void UpgradeSlot::WatchAd() {
    const auto grant = [this] {
        // Must precede Apply, so that the level reported is the one the upgrade started from.
        ReportUpgrade(EUpgradeCurrentType::Ad, 1);
        Apply();
    };
    RewardedAd::Watch(Ability().Names().placement, {this, grant}, {.offerDelay = OFFER_DELAY_AFTER_AD});
}

void UpgradeSlot::Purchase() {
    const AbilityUpgrade ability = Ability();
    if (ability.IsAtTop()) return;
    // A slot with pips also ignores presses while its transform is still tweening, so quick clicks
    // do not buy several levels.
    if (!points.empty() && (ability.Level() >= std::ssize(points) || Tweens::IsTweening(transform))) return;

    WalletSet& wallets = Game().Wallets();
    // Read before Apply, after which both would describe the following level, or none at the top.
    const int price = ability.NextMoneyPrice(), units = ability.NextCost().itemCount;
    if (wallets.SpendableMoney() < price) return;
    wallets.SetMoney(wallets.Money() - price);
    ReportUpgrade(EUpgradeCurrentType::Money, price);
    Apply();

    const UpgradeNames& names = ability.Names();
    const std::string_view transaction = _terms.alternates ? names.alternatingTransaction : names.transaction;
    if (!transaction.empty())
        AnalyticsHelper::Transaction(Format(transaction, Game().StageId()), ECurrencyItemType::Money, 0, 0, 0, units);
}

// The other abilities are reported by their price buttons.
void UpgradeSlot::ReportUpgrade(EUpgradeCurrentType method, int cost) const {
    const AbilityUpgrade ability = Ability();
    if (ability.IsTotal())
        AnalyticsHelper::Upgrade(EUpgradeType::Player, ability.Names().upgradeId, ability.Level(), method, cost);
}
