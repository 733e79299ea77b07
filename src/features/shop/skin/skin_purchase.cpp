/*
 * Answers what an outfit costs, whether it is owned or affordable, and how its condition reads,
 * from its row, the wallets and the save. The one function here that changes progress is CountAd,
 * which stores a count or unlocks the outfit. AdText and JewelPrice both derive from the stored
 * count, so they move together after each ad.
 */
#include "features/shop/skin/skin_purchase.h"

#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_vocabulary.h"
#include "statics/shop/skin.h"
#include "ui/kit/locale/locale_helper.h"
#include "world/player/skins/skin_manager.h"

namespace SkinPurchase {

bool IsOwned(const Statics::Skin& skin) { return Skins().HasSkin(skin.id); }

bool IsBuyable(ECurrencyType currency) {
    return currency == ECurrencyType::Money || currency == ECurrencyType::Jewel || currency == ECurrencyType::Token;
}

bool CanAfford(const Statics::Skin& skin) {
    WalletSet& wallets = Game().Wallets();
    switch (skin.CostType()) {
        // The row may name its own money wallet; the current one is passed for when it does not.
        case ECurrencyType::Money: return wallets.GetMoney(skin.MoneyIndex(Game().CurMoneyIndex())) >= skin.cost_value;
        case ECurrencyType::Jewel: return wallets.Jewel() >= skin.cost_value;
        case ECurrencyType::Token: return wallets.Token() >= skin.cost_value;
        default: return false;
    }
}

int WatchedAds(const Statics::Skin& skin) {
    // Looked up with Find, so that an outfit with no ads watched reads as 0.
    const int* watched = Game().Saves().skinRvCount.Find(skin.id);
    return watched ? *watched : 0;
}

std::string AdText(const Statics::Skin& skin) { return Format("{0}/{1}", WatchedAds(skin), skin.cost_rv); }

// With 1 of 3 ads watched, the price is twice AD_JEWEL_USE_VALUE.
int JewelPrice(const Statics::Skin& skin) { return AD_JEWEL_USE_VALUE * (skin.cost_rv - WatchedAds(skin)); }

// For 3 ads, the first two calls save 1 and 2 and return false. The third unlocks the outfit and
// leaves the stored count at 2.
bool CountAd(const Statics::Skin& skin) {
    const int watched = WatchedAds(skin) + 1;
    if (watched < skin.cost_rv) {
        Game().Saves().skinRvCount[skin.id] = watched;
        Game().Saves().SaveInstanceData();
        return false;
    }
    Skins().Unlock(skin.id, true);
    return true;
}

void ShowCondition(const Ref<TextLabel>& label, const Statics::Skin& skin) {
    // Stages count from 0 in the row and from 1 on the screen: 4 is shown as 5.
    const int stageNumber = skin.cost_stage + 1;
    // Prizes are tested before the stage, so their rows never reach the stage texts.
    if (skin.battle_path)
        LocaleHelper::Localize(label, "SKIN_BATTLEPATH_BUY", stageNumber);
    else if (skin.eating_challenge)
        LocaleHelper::Localize(label, "SKIN_EATINGCHALLENGE_BUY");
    else if (skin.renovation)
        LocaleHelper::Localize(label, "SKIN_RENOVATION_BUY", stageNumber);
    else if (skin.cost_stage < StageManager::EVENT_STAGE_START_ID)
        LocaleHelper::Localize(label, "SKIN_OPEN", stageNumber);
    else
        LocaleHelper::Localize(label, "SKIN_CLEAR", stageNumber);
}

bool IsAwaitingCondition(const Statics::Skin& skin) {
    if (skin.battle_path || skin.eating_challenge || skin.renovation) return true;
    // A negative stage sets no condition. An outfit of stage 3 waits while the last opened stage
    // is 3 or less.
    return skin.cost_stage >= 0 && skin.cost_stage >= Game().stageManager->OpendedLastStage();
}

std::string_view BuySubCategory(ECurrencyType currency) {
    switch (currency) {
        case ECurrencyType::Token: return "buy_token";
        case ECurrencyType::Jewel: return "buy_jewel";
        default: return "buy_coin";
    }
}

int TransactionCurrency(ECurrencyType currency) {
    switch (currency) {
        case ECurrencyType::Token: return ToInt(ECurrencyItemType::Token);
        case ECurrencyType::Jewel: return ToInt(ECurrencyItemType::Jewel);
        default: return ToInt(ECurrencyItemType::Money);
    }
}

}  // namespace SkinPurchase
