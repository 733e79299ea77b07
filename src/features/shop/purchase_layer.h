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

    // Granting what was bought is up to the caller, in `done`; the store is told that it has been granted once the
    // game has saved it. `payload` says what the product was bought for, where more than the product's own grant could
    // be meant. A purchase that a game did not grant, as when it stopped or `done` had lapsed, stays with the store.
    void Purchase(EProductName product, Callback<bool> done, std::string payload = {});
    // At the launch, once the game has loaded and ownership is known: each purchase that the store still holds is
    // granted, unless the saved game says that it was, and then finished. Once a run.
    void GrantUnfinished();
    bool IsPurchasing() const { return _purchasesRunning > 0; }
    std::string PriceText(EProductName product) const;
    // The store writes its prices in the player's money once it has answered; `done` comes then, or at once.
    void PrepareLocalPrices(Callback<> done);

private:
    void AnnounceOwned();
    void CountPurchase(int change);
    // What the caller grants is saved with the note, and the note with it.
    static void NoteGranted(const std::string& transactionId);
    static void FinishOnceSaved(const std::string& transactionId);

    bool _isOwnershipKnown = false, _isUnfinishedGranted = false;
    std::vector<Callback<>> _waitingForPrices;
    int _purchasesRunning = 0;
};

PurchaseLayer& InAppPurchases();
