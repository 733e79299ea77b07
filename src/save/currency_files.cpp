// The two small files of SaveKeeper that hold the wallets, and the jewels and tokens. Their values are strings.
#include "engine/core/format.h"
#include "engine/io/json.h"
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
    std::vector<std::string> members;
    for (const auto& [index, amount] : _game.Wallets().stageMoney) {
        members.push_back(Format(R"("Money_{0}":"{1}")", index, amount));
    }
    FileIOUtil::Save(SAVE_MONEY_FILE_NAME, '{' + Util::StringExtensions::Join(members, ", ") + '}');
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
    FileIOUtil::Save(SAVE_JEWEL_TOKEN_FILE_NAME, Format(R"({{"jewel":"{0}", "token":"{1}", "{2}":{3}}})", wallets.jewel,
                                                        wallets.token, GRANTED_PURCHASES, JsonText(grantedPurchases)));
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
