#pragma once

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

// The app store.
class AppStore {
public:
    virtual ~AppStore() = default;

    // What the player owns is known from the answer on.
    virtual void Init(std::vector<StoreListing> listings, Callback<> ready) = 0;
    virtual void Restore(Callback<> done) = 0;
    // Refused for what is unknown or owned already, and while another purchase runs.
    virtual void Buy(std::string_view id, Callback<bool> done) = 0;

    // Null for what is not owned, or no longer.
    virtual const StoreReceipt* Receipt(std::string_view id) const = 0;
    // Empty for what is unknown.
    virtual std::string PriceText(std::string_view id) const = 0;
};
