// The two small files of SaveKeeper that hold the wallets, and the jewels and tokens. Their values are strings.
#include <fmt/format.h>

#include <iterator>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/io/json_writer.h"
#include "framework/text/string_extensions.h"
#include "game/session/wallet_set.h"
#include "save/files/file_io_util.h"
#include "save/save_keeper.h"
#include "save/save_load_failure_state.h"

namespace {

// Older files lack it.
constexpr std::string_view GRANTED_PURCHASES = "granted";

// Empty when there is no usable copy.
std::string LoadObjectText(std::string_view fileName, JsonShape hasShape) {
    std::string failureReason;
    return FileIOUtil::Load(fileName, hasShape, failureReason);
}

// The game never holds a negative amount nor one above what an int holds, so a file that does is damaged.
std::optional<int> AmountIn(const Json& value) {
    if (!value.is_string() && !value.is_number()) return std::nullopt;
    const std::optional<int64_t> amount = JsonAs<int64_t>(value);
    if (!amount || *amount < 0 || *amount > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*amount);
}
int AmountOf(const Json& value) { return AmountIn(value).value_or(0); }
bool IsAmount(const Json& value) { return AmountIn(value).has_value(); }

std::optional<int> WalletIndexOf(std::string_view key) {
    const auto parts = Util::StringExtensions::Split(key, '_');
    return parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
}

// Every file that the game saves holds the first wallet, which every launch makes.
constexpr std::string_view FIRST_WALLET = "Money_0";

bool IsWalletKey(std::string_view key) {
    const auto index = WalletIndexOf(key);
    return index && key == Format("Money_{0}", *index);
}

// At least one wallet, and every wallet an amount: a file that has none held no money that it could give.
bool HasWallets(const Json& document) {
    if (HasStrayKeyInPlaceOf(document, std::span(&FIRST_WALLET, 1), IsWalletKey)) return false;
    bool any = false;
    for (const auto& [key, value] : document.items()) {
        if (!WalletIndexOf(key)) continue;
        if (!IsAmount(value)) return false;
        any = true;
    }
    return any;
}

constexpr std::string_view JEWEL_KEYS[] = {"jewel", "token", GRANTED_PURCHASES};

bool IsJewelKey(std::string_view key) { return std::ranges::count(JEWEL_KEYS, key) > 0; }

// Tokens came later than jewels, and the granted purchases later still, so a file may lack them.
bool HasJewelsAndTokens(const Json& document) {
    const Json& tokens = JsonMember(document, "token");
    return !HasStrayKeyInPlaceOf(document, JEWEL_KEYS, IsJewelKey) && IsAmount(JsonMember(document, "jewel")) &&
           (tokens.is_null() || IsAmount(tokens));
}

}  // namespace

void SaveKeeper::SaveMoneyFile() {
    if (SaveLoadFailureState::IsLoadFailed()) return;
    // Written into one text of the right size, as it is written at every save.
    constexpr size_t MOST_PER_WALLET = 40;
    const OrderedMap<int, int>& wallets = _game.Wallets().stageMoney;
    std::string text;
    text.reserve(2 + MOST_PER_WALLET * static_cast<size_t>(wallets.Count()));
    text += '{';
    for (const auto& [index, amount] : wallets) {
        if (text.size() > 1) text += ", ";
        fmt::format_to(std::back_inserter(text), R"("Money_{}":"{}")", index, amount);
    }
    text += '}';
    FileIOUtil::Save(SAVE_MONEY_FILE_NAME, std::move(text));
}

void SaveKeeper::LoadMoneyFile() {
    const Json document = ParseJson(LoadObjectText(SAVE_MONEY_FILE_NAME, HasWallets)).value_or(Json::object());
    for (const auto& [key, value] : document.items()) {
        const auto index = WalletIndexOf(key);
        if (!index) continue;
        int& wallet = _game.Wallets().stageMoney[*index];
        wallet = std::max(wallet, AmountOf(value));
    }
}

void SaveKeeper::SaveJewelTokenFile() {
    if (SaveLoadFailureState::IsLoadFailed()) return;
    const WalletSet& wallets = _game.Wallets();
    // As the wallets' file, it is written at every save.
    JsonWriter granted(_grantedText);
    granted.BeginArray();
    for (const std::string& id : grantedPurchases) granted.String(id);
    granted.EndArray();
    std::string text;
    text.reserve(64 + _grantedText.size());
    fmt::format_to(std::back_inserter(text), R"({{"jewel":"{}", "token":"{}", "{}":{}}})", wallets.jewel, wallets.token,
                   GRANTED_PURCHASES, _grantedText);
    FileIOUtil::Save(SAVE_JEWEL_TOKEN_FILE_NAME, std::move(text));
}

void SaveKeeper::LoadJewelTokenFile() {
    const std::optional<Json> document = ParseJson(LoadObjectText(SAVE_JEWEL_TOKEN_FILE_NAME, HasJewelsAndTokens));
    if (!document) return SaveJewelTokenFile();
    _game.Wallets().jewel = AmountOf(JsonMember(*document, "jewel"));
    _game.Wallets().token = AmountOf(JsonMember(*document, "token"));
    grantedPurchases.clear();
    const Json& granted = JsonMember(*document, GRANTED_PURCHASES);
    if (granted.is_array())
        for (const Json& id : granted)
            if (id.is_string()) grantedPurchases.push_back(id.get<std::string>());
}
