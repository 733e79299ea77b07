/*
 * Shows one outfit and passes taps and payments on as events that carry the cell, so a screen can
 * listen once for all cells. SetInfo binds the row, and UpdateInfo decides from ownership, price
 * and ads which buttons show. UpdateInfo can also be called alone, to show a new owner's state or
 * another watched ad.
 */
#include "features/shop/skin/skin_form.h"

#include "engine/core/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/shop/skin/skin_purchase.h"
#include "statics/shop/skin.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/kit/locale/locale_helper.h"

namespace {

struct CellEvents : Object {
    Event<Ref<SkinForm>> select, shop, cost, rv, jewel;
};

CellEvents& Events() { return PerRun<CellEvents>(); }

}  // namespace

Event<Ref<SkinForm>>& SkinForm::OnSelect() { return Events().select; }
Event<Ref<SkinForm>>& SkinForm::OnShop() { return Events().shop; }
Event<Ref<SkinForm>>& SkinForm::OnCost() { return Events().cost; }
Event<Ref<SkinForm>>& SkinForm::OnRv() { return Events().rv; }
Event<Ref<SkinForm>>& SkinForm::OnJewel() { return Events().jewel; }

void SkinForm::Awake() {
    const std::pair<Ref<Button>, Event<Ref<SkinForm>>& (*)()> buttons[] = {
        {btnSelect, &OnSelect}, {btnShop, &OnShop}, {btnRv, &OnRv}};
    for (const auto& [button, event] : buttons) {
        // Cleared first, so that a repeated Awake does not raise the event twice for one tap.
        button->onClick.Clear();
        button->onClick.Add(this, [this, event] { event().Raise(this); });
    }
    btnCost->onPaid.Add(this, [this] { OnCost().Raise(this); });
    btnJewel->onPaid.Add(this, [this] { OnJewel().Raise(this); });
}

void SkinForm::SetInfo(const Statics::Skin* data, SpritePtr thumbnail) {
    _data = data;
    imgThumb->SetSprite(std::move(thumbnail));
    // OnDisable comes here with null: the picture is dropped, and UpdateInfo does nothing until a
    // row is bound again.
    if (!data) return;
    objVip->SetActive(data->vip);
    SkinPurchase::ShowCondition(txtCond, *data);
    LocaleHelper::Localize(txtShop, "SKIN_TAKE_IT");
    UpdateInfo();
}

void SkinForm::UpdateInfo() {
    if (!_data) return;
    const Statics::Skin& skin = *_data;
    _isLock = !SkinPurchase::IsOwned(skin);
    // A locked VIP outfit offers only the shop button; the price, ad and jewel buttons are for the
    // others.
    const bool forSale = _isLock && !skin.vip;
    objLock->SetActive(forSale);
    objCond->SetActive(_isLock && SkinPurchase::IsAwaitingCondition(skin));
    btnShop->gameObject->SetActive(_isLock && skin.vip);
    btnCost->gameObject->SetActive(forSale && skin.cost_type != 0);
    btnRv->gameObject->SetActive(forSale && skin.cost_rv > 0);
    // Jewels replace ads only where the price itself is in neither jewels nor tokens. An outfit
    // for money and 3 ads shows all three buttons; one for jewels and 3 ads shows two.
    const bool jewelsForAds = skin.CostType() != ECurrencyType::Jewel && skin.CostType() != ECurrencyType::Token;
    btnJewel->gameObject->SetActive(forSale && skin.cost_rv >= 1 && jewelsForAds);
    _jewelPrice = SkinPurchase::JewelPrice(skin);
    if (_isLock) {
        btnCost->SetMoneyIndex(skin.money_index);
        btnCost->SetCurrencyNeedValue(skin.CostType(), skin.cost_value);
        btnJewel->SetCurrencyNeedValue(ECurrencyType::Jewel, _jewelPrice);
        txtRv->SetText(SkinPurchase::AdText(skin));
    }
    objSelect->SetActive(!_isLock);
}

void SkinForm::SetEquip(bool value) {
    _isEquipped = value;
    objCheck->SetActive(value);
    objSelectFrame->SetActive(value);
}
