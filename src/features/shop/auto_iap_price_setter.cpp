/*
 * Fills a price label from a routine that begins with the component. The first label asks the
 * store for prices, and the others wait on the same shared state. Product and strike-through are
 * read after that wait.
 */
#include "features/shop/auto_iap_price_setter.h"

#include "engine/ui/text_label.h"
#include "features/shop/purchase_layer.h"
#include "framework/log/debug_logger.h"

namespace {

AutoIapPriceSetter::EInitState& SharedState() { return PerRun<AutoIapPriceSetter::EInitState>(); }

}  // namespace

AutoIapPriceSetter::EInitState AutoIapPriceSetter::InitState() { return SharedState(); }

void AutoIapPriceSetter::Start() { StartRoutine("Co_Start", Co_Start()); }

void AutoIapPriceSetter::SetProductName(EProductName product) {
    _productName = product;
    _productCategory = Products::CategoryOf(product);
}

Routine AutoIapPriceSetter::Co_Start() {
    if (!_priceTmp) co_return;
    _priceTmp->SetText("-");
    // The state moves to Initing before the request goes out, so a label that starts meanwhile
    // waits instead of asking again.
    if (SharedState() == EInitState::None) {
        SharedState() = EInitState::Initing;
        InAppPurchases().PrepareLocalPrices({&InAppPurchases(), [] { SharedState() = EInitState::Done; }});
    }
    co_await WaitUntil([] { return SharedState() == EInitState::Done; });
    const std::string price = InAppPurchases().PriceText(_productName);
    // Without a price the dash set above stays on the label.
    if (price.empty()) {
        DebugLogger::LogError(Format("[Varnholt.AutoIapPriceSetter.Start] not found price. category: {0},  name: {1}",
                                     _productCategory, _productName));
        co_return;
    }
    _priceTmp->SetText(isStruckThrough ? Format("<s>{0}</s>", price) : price);
}
