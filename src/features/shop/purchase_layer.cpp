/*
 * Carries purchases between the game and the platform's store so that each is granted once, even
 * if the game stops halfway. A purchase is noted in the saved game together with what it gave, and
 * the store is told to finish it only after both are written. Whatever the store still holds at
 * the next launch is compared with those notes and either finished or granted. Ownership questions
 * go through the store's receipts, and are answered with nothing until the store has signed on.
 */
#include "features/shop/purchase_layer.h"

#include <atomic>

#include "app/app.h"
#include "engine/core/runtime.h"
#include "engine/io/file_writer.h"
#include "features/shop/entitlements.h"
#include "platform/platform.h"
#include "save/save_keeper.h"
#include "save/save_load_failure_state.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_sender.h"

namespace {

AppStore& TheStore() { return *Platform::Current().store; }

std::vector<StoreListing> Listings() {
    std::vector<StoreListing> listings;
    for (const EProductName product : EnumValues<EProductName>()) {
        const EProductCategory category = Products::CategoryOf(product);
        if (category == EProductCategory::Unknown) continue;
        // For example noads becomes {"noads", 499, true, 0}, boosters has 199, false and 0, and
        // s7allinoneweek has 499, true and 7.
        listings.push_back({EnumName(product), Products::PriceCents(product), category != EProductCategory::Consumable,
                            Products::Days(product)});
    }
    return listings;
}

void Report(EProductName product) {
    const bool isSubscription = Products::CategoryOf(product) == EProductCategory::Subscription;
    const ItemCategory category = isSubscription ? ItemCategory::subscription : ItemCategory::inapp;
    // The amount is the listed price in cents, 499 for noads, and not the localized price that the
    // player saw.
    AnalyticsSender::PaymentEvent().SendPurchase(category, {.productName = EnumName(product),
                                                            .currency = "USD",
                                                            .amount = Products::PriceCents(product),
                                                            .itemType = EnumName(category),
                                                            .itemId = EnumName(product),
                                                            .cartType = "shop"});
}

// The list stays short, as GrantUnfinished drops the notes that are no longer needed, so a plain
// search will do.
bool IsGranted(const std::string& transactionId) {
    return std::ranges::count(Game().Saves().grantedPurchases, transactionId) > 0;
}

// Handed over in the grant's group, which the writer makes only once all of the group's files have landed.
Routine FinishWhenWritten(std::string transactionId, std::shared_ptr<std::atomic<bool>> written) {
    // The id and the flag are held by value because this routine outlives the call that started
    // it.
    co_await WaitUntil([written] { return written->load(); });
    if (!TheStore().Finish(transactionId))
        Log::Warning(
            Format("The store was not told that purchase {0} has been granted; it comes again at the next "
                   "launch, and is finished then.",
                   transactionId));
}

}  // namespace

PurchaseLayer& InAppPurchases() { return PerRun<PurchaseLayer>(); }

PurchaseLayer::PurchaseLayer() {
    const auto ready = [this] {
        // Set before anyone is called, so that the callbacks and listeners below can already ask
        // what is owned.
        _isOwnershipKnown = true;
        // The list is emptied before the first call, so each callback runs once and the member is
        // not walked while they run.
        for (const Callback<>& done : std::exchange(_waitingForPrices, {})) done();
        OnRestoreReady.Raise();
    };
    TheStore().Init(Listings(), {this, ready});
}

const StoreReceipt* PurchaseLayer::Receipt(EProductName product) const {
    // Owns and OwnsAny both end here, which makes this the one place where unknown ownership is
    // turned into "not owned".
    return _isOwnershipKnown ? TheStore().Receipt(EnumName(product)) : nullptr;
}

bool PurchaseLayer::OwnsAny(std::span<const EProductName> group) const {
    return std::ranges::any_of(group, [this](EProductName product) { return Owns(product); });
}

void PurchaseLayer::Restore(Callback<> done) {
    const auto restored = [this, done] {
        // The events go out before the caller hears that the restore is over. If ownership is
        // still unknown, nothing is announced.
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

void PurchaseLayer::Purchase(EProductName product, Callback<bool> done, std::string payload) {
    const auto answered = [this, product, done](std::optional<StoreTransaction> transaction) {
        // Counted down first, so a failed or cancelled purchase releases the ad lock as well.
        CountPurchase(-1);
        if (!transaction) return done(false);
        Report(product);
        OnPurchased.Raise(product);
        // With nobody to grant it, the purchase is neither noted nor finished; the store keeps it,
        // and GrantUnfinished picks it up at a later launch.
        if (!done) return;
        // The grant, whichever files it changes, lands with its note or not at all.
        const FileWriter::Group grant;
        // Noted before the grant, so that a save made inside `done` already carries the note.
        NoteGranted(transaction->transactionId);
        done(true);
        // Must run while the group above is still open, so that the save and the signal of its
        // writing belong to the grant.
        FinishOnceSaved(transaction->transactionId);
    };
    CountPurchase(1);
    TheStore().Buy(EnumName(product), payload, {this, answered});
}

void PurchaseLayer::GrantUnfinished() {
    // Both the end of a restore and the store's late sign-on lead here; whichever comes second
    // does nothing.
    if (std::exchange(_isUnfinishedGranted, true)) return;
    const std::vector<StoreTransaction> unfinished = TheStore().Unfinished();
    // Only what the store may still bring again needs to be remembered.
    std::erase_if(Game().Saves().grantedPurchases, [&](const std::string& id) {
        // With notes A and B and the store holding B and C, A is forgotten, B is finished without
        // a second grant, and C is granted.
        return std::ranges::find(unfinished, id, &StoreTransaction::transactionId) == unfinished.end();
    });
    for (const StoreTransaction& transaction : unfinished) {
        const std::string& id = transaction.transactionId;
        if (IsGranted(id)) {
            TheStore().Finish(id);
            continue;
        }
        const std::optional<EProductName> product = ParseEnum<EProductName>(transaction.id);
        // An id that is no product of this game is left with the store, unfinished.
        if (!product) continue;
        // One group per purchase, so each grant lands separately from the others.
        const FileWriter::Group grant;
        NoteGranted(id);
        if (!Game().Purchases().GrantUnfinishedPurchase(*product, transaction.payload)) {
            // If the note stayed, the next launch would take the purchase for granted and finish
            // it, and the player would get nothing.
            std::erase(Game().Saves().grantedPurchases, id);
            continue;
        }
        Log::Info(Format("Purchase {0} of {1}, which was not granted when the game stopped, is granted now.", id,
                         transaction.id));
        FinishOnceSaved(id);
    }
}

void PurchaseLayer::NoteGranted(const std::string& transactionId) {
    if (!IsGranted(transactionId)) Game().Saves().grantedPurchases.push_back(transactionId);
}

// A game that cannot save keeps nothing of what it granted, so the store keeps the purchase for a launch that can.
void PurchaseLayer::FinishOnceSaved(const std::string& transactionId) {
    if (SaveLoadFailureState::IsLoadFailed()) return;
    Game().Saves().SaveInstanceData();
    const auto written = std::make_shared<std::atomic<bool>>(false);
    // This job writes no file. It only raises the flag for which FinishWhenWritten waits.
    FileWriter::Current().Hand("granted purchase " + transactionId, [written] { *written = true; });
    App::Coroutine(FinishWhenWritten(transactionId, written));
}

// Coming back from the store's sheet is no reason for an ad.
void PurchaseLayer::CountPurchase(int change) {
    // A count and not a flag, because purchases can overlap: with two running, the first answer
    // leaves 1 and the ads stay locked.
    _purchasesRunning += change;
    AdsHelper_Paused::SetLock(AdsHelper_Paused::ELockPlacement::InAppPurchase, IsPurchasing());
}

std::string PurchaseLayer::PriceText(EProductName product) const { return TheStore().PriceText(EnumName(product)); }

void PurchaseLayer::PrepareLocalPrices(Callback<> done) {
    // `done` can run before this returns, so the caller has to be ready for it by then.
    if (_isOwnershipKnown) return done();
    _waitingForPrices.push_back(std::move(done));
}
