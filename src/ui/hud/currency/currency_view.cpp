#include "ui/hud/currency/currency_view.h"

void CurrencyView::Refresh() {
    Vec2 position = firstPosition;
    // Max money flies to the top place even while its counter is hidden.
    Counter(ECurrencyUIType::MaxMoney)->SetAnchoredPosition(position);
    for (const Ref<RectTransform>& counter : counters) {
        if (!counter->gameObject->ActiveSelf()) continue;
        counter->SetAnchoredPosition(position);
        position.y += positionYGap;
    }
}
