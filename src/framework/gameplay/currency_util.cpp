/*
 * Picks reward icons, pays rewards into the wallets, and changes a view's own amount through its
 * setter. Types other than token, jewel and money get a general icon, and paying them changes
 * nothing.
 */
#include "framework/gameplay/currency_util.h"

#include "framework/gameplay/sprite_helper.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "ui/kit/view_util.h"

namespace CurrencyUtil {

SpritePtr GetCurrencySprite(ERewardType type, float amount, bool maxMoney) {
    using namespace Common::Helper;
    if (type == ERewardType::Token) return GetTokenSprite(amount);
    if (type == ERewardType::Jewel) return GetJewelSprite(amount);
    if (type != ERewardType::Money) return ViewUtil::LoadIcon(type);
    // An amount of 1000 still gives pile 0 and 2000 gives pile 1; anything above gives 2.
    const int pileSize = amount <= 1000 ? 0 : amount <= 2000 ? 1 : 2;
    return maxMoney ? GetMaxMoneySprite(EMoneyType::Stack, pileSize)
                    : GetMoneySprite(EMoneyType::Stack, pileSize, true);
}

void IncreaseCurrency(ERewardType type, int amount, bool maxMoney) {
    WalletSet& wallets = Game().Wallets();
    if (type == ERewardType::Token) wallets.AddToken(amount);
    if (type == ERewardType::Jewel) wallets.AddJewel(amount);
    if (type == ERewardType::Money)
        maxMoney ? wallets.AddMaxMainMoneyWithSave(amount) : wallets.AddMainMoneyWithSave(amount);
}

void SetAmount(int& field, int amount, const Callback<int>& onChange) {
    field = amount;
    onChange(amount);
}

bool ChangeAmount(int field, int amount, const Callback<int>& setter) {
    // The sum stops at the limits of int, so a large gain can't wrap below zero. From 5, taking 5
    // sets 0, while taking 6 is refused and the setter isn't called.
    const int sum = SaturatingAdd(field, amount);
    if (amount < 0 && sum < 0) return false;
    setter(sum);
    return true;
}

}  // namespace CurrencyUtil
