#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

// Something that the game sells.
struct StoreListing {
    std::string id;
    int priceCents = 0;
    // Whether it is owned afterwards, and for how many days; 0 is for good.
    bool isKept = false;
    int days = 0;
};

// Something that the player owns. Times are UTC.
struct StoreReceipt {
    std::string id;
    DateTime purchaseDate, expireDate = DateTime::MaxValue();
};

// A purchase that has been paid for and that the store keeps until the game says that it has granted it. The payload
// is the game's own note of what it was bought for, given back as it was.
struct StoreTransaction {
    std::string transactionId, id, payload;
    DateTime purchaseDate;
};

// The app store.
class AppStore {
public:
    virtual ~AppStore() = default;

    // What the player owns, and what is paid for and not yet finished, is known from the answer on.
    virtual void Init(std::vector<StoreListing> listings, Callback<> ready) = 0;
    virtual void Restore(Callback<> done) = 0;
    // Refused, with no transaction, for what is unknown or owned already, and while another purchase runs.
    virtual void Buy(std::string_view id, std::string_view payload, Callback<std::optional<StoreTransaction>> done) = 0;
    // The purchases paid for that the game has not finished, oldest first. A purchase stays here, over any number of
    // launches, until it is finished.
    virtual std::vector<StoreTransaction> Unfinished() const = 0;
    // The game has granted it. False when the store could not take note, so that it comes again.
    virtual bool Finish(std::string_view transactionId) = 0;

    // Null for what is not owned, or no longer.
    virtual const StoreReceipt* Receipt(std::string_view id) const = 0;
    // Empty for what is unknown.
    virtual std::string PriceText(std::string_view id) const = 0;
};
