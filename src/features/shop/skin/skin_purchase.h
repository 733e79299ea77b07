#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "game/session/wallet_set.h"
#include "statics/vocabulary/currency_type.h"

class TextLabel;
namespace Statics {
struct Skin;
}

// The ways of getting an outfit that the skin screens offer, and what their buttons say: its price, the rewarded ads
// watched towards it, the jewels that stand in for the ads still to watch, and the condition under which it comes.
namespace SkinPurchase {

// Each remaining ad may be bought off for this many jewels.
inline constexpr int AD_JEWEL_USE_VALUE = WalletSet::AD_JEWEL_USE_VALUE;

bool IsOwned(const Statics::Skin& skin);
// Only money, jewels and tokens buy an outfit; other prices show a button that buys nothing.
bool IsBuyable(ECurrencyType currency);
// Whether the wallet that pays for it holds its price.
bool CanAfford(const Statics::Skin& skin);

int WatchedAds(const Statics::Skin& skin);
// "1/3", and "0/3" before the first.
std::string AdText(const Statics::Skin& skin);
int JewelPrice(const Statics::Skin& skin);
// Counts one more watched ad, and unlocks the outfit with the last. True when it did.
bool CountAd(const Statics::Skin& skin);

// Where it comes from, as the screens say it: a restaurant to open, a lane of the Star Fund, an event.
void ShowCondition(const Ref<TextLabel>& label, const Statics::Skin& skin);
// It comes only as a prize, or with a stage that is not open yet.
bool IsAwaitingCondition(const Statics::Skin& skin);

// The design event's sub-category of a purchase in that currency.
std::string_view BuySubCategory(ECurrencyType currency);
// The currency that the transaction report names.
int TransactionCurrency(ECurrencyType currency);

}  // namespace SkinPurchase
