#include "features/shop/purchase_layer.h"

#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_sender.h"

namespace {

AppStore& TheStore() { return *Platform::Current().store; }

std::vector<StoreListing> Listings() {
    std::vector<StoreListing> listings;
    for (const EProductName product : EnumValues<EProductName>()) {
        const EProductCategory category = Products::CategoryOf(product);
        if (category == EProductCategory::Unknown) continue;
        listings.push_back({EnumName(product), Products::PriceCents(product), category != EProductCategory::Consumable,
                            Products::Days(product)});
    }
    return listings;
}

void Report(EProductName product) {
    const bool isSubscription = Products::CategoryOf(product) == EProductCategory::Subscription;
    const ItemCategory category = isSubscription ? ItemCategory::subscription : ItemCategory::inapp;
    AnalyticsSender::PaymentEvent().SendPurchase(category, {.productName = EnumName(product),
                                                            .currency = "USD",
                                                            .amount = Products::PriceCents(product),
                                                            .itemType = EnumName(category),
                                                            .itemId = EnumName(product),
                                                            .cartType = "shop"});
}

}  // namespace

PurchaseLayer& InAppPurchases() { return PerRun<PurchaseLayer>(); }

PurchaseLayer::PurchaseLayer() {
    const auto ready = [this] {
        _isOwnershipKnown = true;
        for (const Callback<>& done : std::exchange(_waitingForPrices, {})) done();
        OnRestoreReady.Raise();
    };
    TheStore().Init(Listings(), {this, ready});
}

const StoreReceipt* PurchaseLayer::Receipt(EProductName product) const {
    return _isOwnershipKnown ? TheStore().Receipt(EnumName(product)) : nullptr;
}

bool PurchaseLayer::OwnsAny(std::span<const EProductName> group) const {
    return std::ranges::any_of(group, [this](EProductName product) { return Owns(product); });
}

void PurchaseLayer::Restore(Callback<> done) {
    const auto restored = [this, done] {
        AnnounceOwned();
        done();
    };
    TheStore().Restore({this, restored});
}

void PurchaseLayer::AnnounceOwned() {
    for (const EProductName product : EnumValues<EProductName>()) {
        if (!Owns(product)) continue;
        const bool isSubscription = Products::CategoryOf(product) == EProductCategory::Subscription;
        (isSubscription ? OnRestoredSubscription : OnRestoredNonconsumable).Raise(product);
    }
}

void PurchaseLayer::Purchase(EProductName product, Callback<bool> done) {
    const auto answered = [this, product, done](bool isBought) {
        CountPurchase(-1);
        if (isBought) {
            Report(product);
            OnPurchased.Raise(product);
        }
        done(isBought);
    };
    CountPurchase(1);
    TheStore().Buy(EnumName(product), {this, answered});
}

// Coming back from the store's sheet is no reason for an ad.
void PurchaseLayer::CountPurchase(int change) {
    _purchasesRunning += change;
    AdsHelper_Paused::SetLock(AdsHelper_Paused::ELockPlacement::InAppPurchase, IsPurchasing());
}

std::string PurchaseLayer::PriceText(EProductName product) const { return TheStore().PriceText(EnumName(product)); }

void PurchaseLayer::PrepareLocalPrices(Callback<> done) {
    if (_isOwnershipKnown) return done();
    _waitingForPrices.push_back(std::move(done));
}
