/*
 * Opens the VIP popup and acts on its outcome: the popup's place among the HUD's offers is closed
 * whatever the answer, and only a purchase goes on to the grant and then the jewel effect.
 */
#include "features/shop/vip_pack_subscription_popup_view.h"

#include "features/shop/in_app_product_registration.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "ui/hud/areas/offer_popups.h"
#include "world/player/player.h"

namespace VIPPackSubscriptionPopupView {

void Open() {
    VIPPackSubscriptionHelper::ShowPopupView({&Hud(), [](bool isBought) {
                                                  Hud().Offers().ClosePopup(EPopupView::VIPSUBSCRIPTIONPACK);
                                                  // False also comes when the popup couldn't be made
                                                  // or was already open.
                                                  if (!isBought) return;
                                                  ApplyProduct();
                                                  ShowHasEffect();
                                              }});
}

void ApplyProduct() { InAppProductRegistration::ApplyProduct(PRODUCT_NAME); }

void ShowHasEffect() {
    // Sets where the icons start, so it has to come before Play.
    Common::Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(Hud().jewelEffector,
                                                                 CurPlayer().transform->Position());
    Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector, {.count = EFFECT_JEWELS});
}

}  // namespace VIPPackSubscriptionPopupView
