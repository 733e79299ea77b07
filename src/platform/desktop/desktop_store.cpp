#include "platform/desktop/desktop_store.h"

#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/desktop/answer_later.h"
#include "platform/desktop/store_sheet.h"

namespace {

// Files written before purchases waited to be finished have receipts only.
constexpr std::string_view RECEIPTS = "receipts", UNFINISHED = "unfinished", TRANSACTION_COUNT = "transactions";

std::optional<DateTime> DateOf(const Json& entry, std::string_view key) {
    return DateTime::Parse(JsonGet<std::string>(entry, key));
}

Json ListOf(const std::vector<StoreReceipt>& receipts) {
    Json list = Json::array();
    for (const StoreReceipt& receipt : receipts) {
        Json entry{{"id", receipt.id}, {"bought", receipt.purchaseDate.ToString("o")}};
        if (receipt.expireDate != DateTime::MaxValue()) entry["expires"] = receipt.expireDate.ToString("o");
        list.push_back(entry);
    }
    return list;
}

Json ListOf(const std::vector<StoreTransaction>& transactions) {
    Json list = Json::array();
    for (const StoreTransaction& transaction : transactions)
        list.push_back({{"transaction", transaction.transactionId},
                        {"id", transaction.id},
                        {"payload", transaction.payload},
                        {"bought", transaction.purchaseDate.ToString("o")}});
    return list;
}

}  // namespace

void DesktopStore::Init(std::vector<StoreListing> listings, Callback<> ready) {
    _listings = std::move(listings);
    Restore(std::move(ready));
}

void DesktopStore::Restore(Callback<> done) {
    Guarded("The purchases could not be read", [this] { ReadReceipts(); });
    AnswerLater(std::move(done));
}

void DesktopStore::ReadReceipts() {
    const std::filesystem::path file = Files::DataPath(FILE_NAME);
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return;
    const std::optional<Json> document = ParseJson(*text);
    if (!document || !JsonMember(*document, RECEIPTS).is_array()) return Files::KeepAside(file);

    _receipts.clear();
    for (const Json& entry : JsonArray(*document, RECEIPTS))
        _receipts.push_back({JsonGet<std::string>(entry, "id"), DateOf(entry, "bought").value_or(DateTime()),
                             DateOf(entry, "expires").value_or(DateTime::MaxValue())});
    _unfinished.clear();
    if (JsonMember(*document, UNFINISHED).is_array())
        for (const Json& entry : JsonArray(*document, UNFINISHED)) {
            StoreTransaction transaction{JsonGet<std::string>(entry, "transaction"), JsonGet<std::string>(entry, "id"),
                                         JsonGet<std::string>(entry, "payload"),
                                         DateOf(entry, "bought").value_or(DateTime())};
            if (!transaction.transactionId.empty() && Listing(transaction.id))
                _unfinished.push_back(std::move(transaction));
        }
    _transactionCount = std::max(JsonGet<int64_t>(*document, TRANSACTION_COUNT), int64_t{0});
}

void DesktopStore::Buy(std::string_view id, std::string_view payload, Callback<std::optional<StoreTransaction>> done) {
    const StoreListing* listing = Listing(id);
    if (!listing || Receipt(id) || _isSheetOpen) return AnswerLater(done, std::optional<StoreTransaction>());

    const Ref<StoreSheet> sheet = Template(StoreSheet::PATH).Instantiate<StoreSheet>();
    DontDestroyOnLoad(sheet->gameObject);
    _isSheetOpen = true;
    sheet->priceText->SetText(PriceText(id));
    sheet->answer = {this, [this, bought = *listing, payload = std::string(payload), done](bool isConfirmed) {
                         _isSheetOpen = false;
                         AnswerLater(done, isConfirmed ? Charge(bought, payload) : std::nullopt);
                     }};
}

// A purchase whose record cannot be written has failed, and nothing is charged.
std::optional<StoreTransaction> DesktopStore::Charge(const StoreListing& listing, std::string_view payload) {
    const DateTime now = DateTime::UtcNow();
    Kept kept{_receipts, _unfinished, _transactionCount + 1};
    const StoreTransaction transaction{Format("{0}-{1}", now.Ticks(), kept.transactionCount), listing.id,
                                       std::string(payload), now};
    kept.unfinished.push_back(transaction);
    if (listing.isKept) {
        std::erase_if(kept.receipts, [&](const StoreReceipt& old) { return old.id == listing.id; });
        kept.receipts.push_back({listing.id, now, listing.days > 0 ? now.AddDays(listing.days) : DateTime::MaxValue()});
    }
    if (!Write(std::move(kept))) return std::nullopt;
    return transaction;
}

bool DesktopStore::Finish(std::string_view transactionId) {
    Kept kept{_receipts, _unfinished, _transactionCount};
    if (std::erase_if(kept.unfinished,
                      [&](const StoreTransaction& one) { return one.transactionId == transactionId; }) == 0)
        return true;
    return Write(std::move(kept));
}

bool DesktopStore::Write(Kept kept) {
    const Json document{{std::string(RECEIPTS), ListOf(kept.receipts)},
                        {std::string(UNFINISHED), ListOf(kept.unfinished)},
                        {std::string(TRANSACTION_COUNT), kept.transactionCount}};
    try {
        Files::Replace(Files::DataPath(FILE_NAME), JsonText(document, 2));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(Format("The purchases could not be kept: {0}", error.what()));
        return false;
    }
    _receipts = std::move(kept.receipts);
    _unfinished = std::move(kept.unfinished);
    _transactionCount = kept.transactionCount;
    return true;
}

const StoreListing* DesktopStore::Listing(std::string_view id) const {
    const auto found = std::ranges::find(_listings, id, &StoreListing::id);
    return found == _listings.end() ? nullptr : &*found;
}

const StoreReceipt* DesktopStore::Receipt(std::string_view id) const {
    const auto found = std::ranges::find(_receipts, id, &StoreReceipt::id);
    return found != _receipts.end() && DateTime::UtcNow() < found->expireDate ? &*found : nullptr;
}

std::string DesktopStore::PriceText(std::string_view id) const {
    const StoreListing* listing = Listing(id);
    if (!listing) return {};
    const int cents = listing->priceCents;
    return Format("${0}.{1}{2}", cents / 100, cents / 10 % 10, cents % 10);
}
