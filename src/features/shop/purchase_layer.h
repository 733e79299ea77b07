#pragma once

#include "features/shop/product.h"
#include "platform/app_store.h"

// The game's side of the store: buying, and what the player owns. It signs on when it is first used.
class PurchaseLayer : public Object {
public:
    // Once a run, when IsOwnershipKnown turns true.
    Event<> OnRestoreReady;
    // During a restore, for each thing that is owned.
    Event<EProductName> OnRestoredNonconsumable, OnRestoredSubscription;
    // After each purchase that went through, before its caller hears of it.
    Event<EProductName> OnPurchased;

    PurchaseLayer();

    bool IsOwnershipKnown() const { return _isOwnershipKnown; }
    // False, and null, until ownership is known.
    bool Owns(EProductName product) const { return Receipt(product) != nullptr; }
    const StoreReceipt* Receipt(EProductName product) const;
    bool OwnsAny(std::span<const EProductName> group) const;
    void Restore(Callback<> done);

    // Granting what was bought is up to the caller.
    void Purchase(EProductName product, Callback<bool> done);
    bool IsPurchasing() const { return _purchasesRunning > 0; }
    std::string PriceText(EProductName product) const;
    // The store writes its prices in the player's money once it has answered; `done` comes then, or at once.
    void PrepareLocalPrices(Callback<> done);

private:
    void AnnounceOwned();
    void CountPurchase(int change);

    bool _isOwnershipKnown = false;
    std::vector<Callback<>> _waitingForPrices;
    int _purchasesRunning = 0;
};

PurchaseLayer& InAppPurchases();
