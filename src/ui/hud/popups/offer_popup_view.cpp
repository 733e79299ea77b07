/*
 * Runs the countdown and the closing of a popup for one offer. Both the close button and a
 * completed purchase lead to Close, which goes through the hub by kind.
 */
#include "ui/hud/popups/offer_popup_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/shop/iap_product_item_view.h"
#include "features/shop/offer_manager.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/areas/offer_popups.h"

namespace {

constexpr float TICK_SECONDS = 1;

}  // namespace

void OfferPopupView::Awake() {
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, &OfferPopupView::Close);
    cell->PurchaseCompleteEvent.Add(this, &OfferPopupView::Close);
}

void OfferPopupView::OnEnable() {
    timePlate->SetActive(false);
    StartRoutine("CountDown", CountDown());
}

void OfferPopupView::Close() { Hud().Offers().ClosePopup(kind); }

Routine OfferPopupView::CountDown() {
    while (true) {
        // Looked up afresh every second, so the plate follows an offer that ends or changes while
        // the popup is open. Without a running offer or an end time, the plate is hidden.
        const auto offer = OfferManager::RunningOfferOf(OfferPopups::ProductOf(kind));
        const std::optional<DateTime> end = offer ? OfferManager::EndTimeOf(*offer) : std::nullopt;
        timePlate->SetActive(end.has_value());
        if (end) timeText->SetText(Common::Helper::GetTimerShowDigit(*end - DateTime::Now()));
        co_await WaitForSeconds(TICK_SECONDS);
    }
}
