#pragma once

#include "platform/app_store.h"

// Sells behind a sheet of our own, charges nothing, and keeps the receipts in the data folder. A subscription is not
// renewed.
class DesktopStore : public AppStore, public Object {
public:
    static constexpr std::string_view FILE_NAME = "purchases.json";

    void Init(std::vector<StoreListing> listings, Callback<> ready) override;
    void Restore(Callback<> done) override;
    void Buy(std::string_view id, Callback<bool> done) override;
    const StoreReceipt* Receipt(std::string_view id) const override;
    std::string PriceText(std::string_view id) const override;

private:
    const StoreListing* Listing(std::string_view id) const;
    void ReadReceipts();
    bool Keep(const StoreListing& listing);

    std::vector<StoreListing> _listings;
    std::vector<StoreReceipt> _receipts;
    bool _isSheetOpen = false;
};
