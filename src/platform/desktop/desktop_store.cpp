#include "platform/desktop/desktop_store.h"

#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/desktop/answer_later.h"
#include "platform/desktop/store_sheet.h"

namespace {

constexpr std::string_view RECEIPTS = "receipts";

std::optional<DateTime> DateOf(const Json& entry, std::string_view key) {
    return DateTime::Parse(JsonGet<std::string>(entry, key));
}

std::string TextOf(const std::vector<StoreReceipt>& receipts) {
    Json list = Json::array();
    for (const StoreReceipt& receipt : receipts) {
        Json entry{{"id", receipt.id}, {"bought", receipt.purchaseDate.ToString("o")}};
        if (receipt.expireDate != DateTime::MaxValue()) entry["expires"] = receipt.expireDate.ToString("o");
        list.push_back(entry);
    }
    return JsonText({{std::string(RECEIPTS), list}}, 2);
}

void Answer(const Callback<bool>& done, bool isBought) {
    AnswerLater({done.GetOwner(), [=] { done(isBought); }});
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
}

void DesktopStore::Buy(std::string_view id, Callback<bool> done) {
    const StoreListing* listing = Listing(id);
    if (!listing || Receipt(id) || _isSheetOpen) return Answer(done, false);

    const Ref<StoreSheet> sheet = Template(StoreSheet::PATH).Instantiate<StoreSheet>();
    DontDestroyOnLoad(sheet->gameObject);
    _isSheetOpen = true;
    sheet->priceText->SetText(PriceText(id));
    sheet->answer = {this, [this, bought = *listing, done](bool isConfirmed) {
                         _isSheetOpen = false;
                         Answer(done, isConfirmed && (!bought.isKept || Keep(bought)));
                     }};
}

// A purchase whose receipt cannot be written has failed.
bool DesktopStore::Keep(const StoreListing& listing) {
    const DateTime now = DateTime::UtcNow();
    std::vector<StoreReceipt> receipts = _receipts;
    std::erase_if(receipts, [&](const StoreReceipt& old) { return old.id == listing.id; });
    receipts.push_back({listing.id, now, listing.days > 0 ? now.AddDays(listing.days) : DateTime::MaxValue()});
    try {
        Files::Replace(Files::DataPath(FILE_NAME), TextOf(receipts));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(Format("The purchase could not be kept: {0}", error.what()));
        return false;
    }
    _receipts = std::move(receipts);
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
