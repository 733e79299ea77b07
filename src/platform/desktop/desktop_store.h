#pragma once

#include "platform/app_store.h"

// Sells behind a sheet of our own, charges nothing, and keeps the receipts in the data folder, together with the
// purchases that the game has not finished yet. A subscription is not renewed.
class DesktopStore : public AppStore, public Object {
public:
    static constexpr std::string_view FILE_NAME = "purchases.json";

    void Init(std::vector<StoreListing> listings, Callback<> ready) override;
    void Restore(Callback<> done) override;
    void Buy(std::string_view id, std::string_view payload, Callback<std::optional<StoreTransaction>> done) override;
    std::vector<StoreTransaction> Unfinished() const override { return _unfinished; }
    bool Finish(std::string_view transactionId) override;
    const StoreReceipt* Receipt(std::string_view id) const override;
    std::string PriceText(std::string_view id) const override;

private:
    struct Kept {
        std::vector<StoreReceipt> receipts;
        std::vector<StoreTransaction> unfinished;
        int64_t transactionCount = 0;
    };

    const StoreListing* Listing(std::string_view id) const;
    void ReadReceipts();
    std::optional<StoreTransaction> Charge(const StoreListing& listing, std::string_view payload);
    // What is kept changes only once the file holds it.
    bool Write(Kept kept);

    std::vector<StoreListing> _listings;
    std::vector<StoreReceipt> _receipts;
    std::vector<StoreTransaction> _unfinished;
    int64_t _transactionCount = 0;
    bool _isSheetOpen = false;
};
