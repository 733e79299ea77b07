/*
 * Turns a bought product into what the player gets and reports the sale. ApplyProduct looks in the
 * GRANTS table first; a matching row goes through GrantVip for a subscription or GrantContents for
 * the rest, and both finish in Report. A product outside the table is tried as a manager pack and
 * then as a lane, which builds its own transaction name. Nothing is stored here: the code changes
 * wallets, entitlements, HUD buttons, the draw count and the offer flags held elsewhere. Report
 * clears the offer flag that it reads, so one opened offer is credited with one sale.
 */
#include "features/shop/in_app_product_registration.h"

#include "features/boosts/boost_popups.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/offer_manager.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/session/feature_hooks.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/popups/reward_popup_manager.h"

namespace InAppProductRegistration {

namespace {

using enum EProductName;
using AnalyticsHelper::OfferFlags;

// Ten minutes, added to the player's boost and to the workers' boost alike.
constexpr float BOOST_SECONDS = 600;
// The outfits of the second lanes have consecutive ids from 19 on: stageId 0 gives 19, stageId 2
// gives 21.
constexpr int VIP_SKIN_ID = 15, FIRST_LANE_SKIN_ID = 19;

// Chooses the switch that SwitchOn turns. Several products may share one: the ads-free packs end
// at the same entitlement as the special offer.
enum class Advantage { None, NoAds, SpecialOffer, GrowthOffer, PremiumPro, StarterPack, Decoration, Vip };

// One line of what a product gives. The offer flag, when there is one, says that its popup sold it.
struct Grant {
    // A product belongs in one row only, because GrantOf stops at the first row that lists it.
    std::initializer_list<EProductName> products;
    Advantage advantage = Advantage::None;
    // In a Vip row these amounts reach only the report; the jewels themselves are asked for by
    // GrantVip with VIP_JEWEL_COUNT.
    int money = 0, jewels = 0;
    bool showsShopButton = false, closesOffer = false, boosts = false;
    // Left empty, it keeps the product out of the transaction report, as for the two stage packs.
    std::string_view system;
    ECurrencyItemType itemType = ECurrencyItemType::Unknown;
    // A pointer to a member, not to a flag: the table stays constant and Report applies it to the
    // current Offering(). Null means that the sale is reported with EOfferId::None.
    bool OfferFlags::* offerFlag = nullptr;
    EOfferId offerId = EOfferId::None;
};

using C = ECurrencyItemType;
using O = EOfferId;

// clang-format off
const Grant GRANTS[] = {
    {{noads}, Advantage::NoAds, 0, 0, true, false, false, "IAP_NoAds", C::NoAds},
    {{specialoffer}, Advantage::SpecialOffer, SPECIAL_MONEY_COUNT, SPECIAL_JEWEL_COUNT, false, false, false,
     "IAP_SpecialOffer", C::SpecialOffer},
    {{growthoffer, s7growthoffer}, Advantage::GrowthOffer, GROWTH_MONEY_COUNT, GROWTH_JEWEL_COUNT, false, false, false,
     "IAP_GrowthOffer", C::GrowthOffer},
    {{premiumpro}, Advantage::PremiumPro, LEGACY_PREMIUM_PRO_MONEY_COUNT, LEGACY_PREMIUM_PRO_JEWEL_COUNT, true, true,
     false, "IAP_PremiumPro", C::PremiumPro, &OfferFlags::IsPremiumProOffering, O::PremiumPro},
    {{starterpack}, Advantage::StarterPack, STARTER_MONEY_COUNT, STARTER_JEWEL_COUNT, false, false, true,
     "IAP_StarterPack", C::StarterPack},
    {{starterpack2, StartPack_Timedeal, s7starterpacktd}, Advantage::StarterPack, STARTER_MONEY_COUNT,
     STARTER_JEWEL_COUNT, true, true, true, "IAP_STARTERPACK_TIMEDEAL", C::STARTERPACK_TIMEDEAL,
     &OfferFlags::IsTimeDealOffering, O::STARTERPACK_TIMEDEAL},
    {{boosters}, Advantage::None, BOOSTER_MONEY_COUNT, BOOSTER_JEWEL_COUNT, false, false, true, "IAP_Boosters2",
     C::Boosters},
    {{stagepack1, stagepack2}, Advantage::Decoration},
    {{Sub_Weekly_VipPackage, Sub_Monthly_VipPackage}, Advantage::Vip},
    {{Sub_Weekly_VipPackage2, Sub_Monthly_VipPackage2, s7allinoneweek, s7allinonemonth}, Advantage::Vip, 0,
     VIP_JEWEL_COUNT, false, true, false, "IAP_VIP", C::VIP, &OfferFlags::IsVIPOffering, O::VIP},
    {{AdsFreePack, s7adsfreepack}, Advantage::SpecialOffer, AD_FREE_MONEY_COUNT, AD_FREE_JEWEL_COUNT, false, true,
     false, "IAP_Ads", C::Ads, &OfferFlags::IsAdsOffering, O::Ads},
    {{off15adsfreepack, s7adsfreepackoff15}, Advantage::SpecialOffer, AD_FREE_MONEY_COUNT, AD_FREE_JEWEL_COUNT, false,
     true, false, "IAP_Ads15", C::Ads15, &OfferFlags::IsAds15Offering, O::Ads15},
    {{off30adsfreepack, s7adsfreepackoff30}, Advantage::SpecialOffer, AD_FREE_MONEY_COUNT, AD_FREE_JEWEL_COUNT, false,
     true, false, "IAP_Ads30", C::Ads30, &OfferFlags::IsAds30Offering, O::Ads30},
    {{PremiumPro, s7premiumpro}, Advantage::PremiumPro, PREMIUM_PRO_MONEY_COUNT, PREMIUM_PRO_JEWEL_COUNT, true, true,
     false, "IAP_PremiumPro", C::PremiumPro, &OfferFlags::IsPremiumProOffering, O::PremiumPro},
    {{off10premiumpro, s7premiumprooff10}, Advantage::PremiumPro, PREMIUM_PRO_MONEY_COUNT, PREMIUM_PRO_JEWEL_COUNT,
     true, true, false, "IAP_PremiumPro10", C::PremiumPro10, &OfferFlags::IsPremiumPro10Offering, O::PremiumPro10},
    {{off20premiumpro, s7premiumprooff20}, Advantage::PremiumPro, PREMIUM_PRO_MONEY_COUNT, PREMIUM_PRO_JEWEL_COUNT,
     true, true, false, "IAP_PremiumPro20", C::PremiumPro20, &OfferFlags::IsPremiumPro20Offering, O::PremiumPro20},
    {{s7gem25}, Advantage::None, 0, GEM_25_COUNT, false, true, false, "IAP_Jewel25", C::Jewel25,
     &OfferFlags::IsJewelOffering, O::Jewel25},
    {{s7gem55}, Advantage::None, 0, GEM_55_COUNT, false, true, false, "IAP_Jewel55", C::Jewel55},
    {{s7gem90}, Advantage::None, 0, GEM_90_COUNT, false, true, false, "IAP_Jewel90", C::Jewel90},
    {{s7gem150}, Advantage::None, 0, GEM_150_COUNT, false, true, false, "IAP_Jewel150", C::Jewel150},
    {{s7gem250}, Advantage::None, 0, GEM_250_COUNT, false, true, false, "IAP_Jewel250", C::Jewel250},
    {{s7gem750}, Advantage::None, 0, GEM_750_COUNT, false, true, false, "IAP_Jewel750", C::Jewel750},
    {{s7gem75off20}, Advantage::None, 0, GEM_75_COUNT, false, true, false, "IAP_Jewel75_20Off", C::Jewel20Off75,
     &OfferFlags::IsJewel20Offering, O::Jewel20Off75},
    {{s7gem350off40}, Advantage::None, 0, GEM_350_COUNT, false, true, false, "IAP_Jewel355_30Off", C::Jewel30Off350,
     &OfferFlags::IsJewel30Offering, O::Jewel30Off350},
    {{s7gem150off30}, Advantage::None, 0, GEM_150_COUNT, false, true, false, "IAP_Jewel150_40Off", C::Jewel40Off150,
     &OfferFlags::IsJewel40Offering, O::Jewel40Off150},
    {{s7gem330off50}, Advantage::None, 0, GEM_330_COUNT, false, true, false, "IAP_Jewel330_50Off", C::Jewel50Off330,
     &OfferFlags::IsJewel50Offering, O::Jewel50Off330},
    {{s9charpackj}, Advantage::None, 0, JUNIOR_JEWEL_COUNT, false, false, false, "IAP_DrawJuniorPack", C::Draw_Junior,
     &OfferFlags::IsJuniorPackOffering, O::Draw_Junior},
    {{s9charpackj30p}, Advantage::None, 0, JUNIOR_JEWEL_COUNT, false, false, false, "IAP_DrawJuniorPack",
     C::Draw_Junior, &OfferFlags::IsJuniorPackOffering, O::Draw_Junior30},
    {{s9charpacks}, Advantage::None, 0, SENIOR_JEWEL_COUNT, false, false, false, "IAP_DrawSeniorPack", C::Draw_Senior,
     &OfferFlags::IsSeniorPackOffering, O::Draw_Senior},
    {{s9charpacks30p}, Advantage::None, 0, SENIOR_JEWEL_COUNT, false, false, false, "IAP_DrawSeniorPack",
     C::Draw_Senior, &OfferFlags::IsSeniorPackOffering, O::Draw_Senior30},
};
// clang-format on

const Grant* GrantOf(EProductName product) {
    // The returned pointer leads into the static table, so it stays valid for the whole run and
    // may be kept by a callback.
    for (const Grant& grant : GRANTS)
        if (std::ranges::find(grant.products, product) != grant.products.end()) return &grant;
    return nullptr;
}

// Tells a sale made through an offer from one made in the plain shop. With IsVIPOffering set, a
// VIP purchase logs a click and a transaction with O::VIP; the next one, with the flag down, logs
// the transaction alone with O::None.
void Report(const Grant& grant) {
    if (grant.system.empty()) return;
    bool* flag = grant.offerFlag ? &(AnalyticsHelper::Offering().*grant.offerFlag) : nullptr;
    EOfferId offerId = EOfferId::None;
    // The exchange reads and clears the flag in one step. If it stayed set, later sales of the
    // same row would be credited to an offer that is long over.
    if (flag && std::exchange(*flag, false)) {
        offerId = grant.offerId;
        AnalyticsHelper::Offer(offerId, EInteractionType::Click, -1);
    }
    AnalyticsHelper::Transaction(grant.system, grant.itemType, grant.money, grant.jewels, 0, 0, offerId);
}

// Turns on the lasting part of a grant. Decoration has no entitlement here and changes the
// decoration at once; Vip does nothing because GrantVip sets the subscription itself.
void SwitchOn(Advantage advantage) {
    Entitlements& entitlements = Game().Purchases();
    switch (advantage) {
        case Advantage::None: break;
        case Advantage::NoAds: entitlements.SetEnableIapProduct_NoAds(true); break;
        case Advantage::SpecialOffer: entitlements.SetEnableIapProduct_SpecialOffer(true); break;
        case Advantage::GrowthOffer: entitlements.SetEnableIapProduct_GrowthOffer(true); break;
        case Advantage::PremiumPro: entitlements.SetEnableIapProduct_PremiumPro(true); break;
        case Advantage::StarterPack: entitlements.SetEnableIapProduct_StarterPack(true); break;
        case Advantage::Decoration: Decorations().ChangeDecoration(); break;
        case Advantage::Vip: break;
    }
}

// Handles the rows that are not subscriptions. Each step depends on its own field, so a row with
// zeros and false values passes through without effect: s7gem25 closes its offer button, adds 25
// jewels and reports, nothing more.
void GrantContents(EProductName product, const Grant& grant) {
    if (grant.showsShopButton) Hud().Offers().OpenStoreButtonUI(false);
    if (grant.closesOffer) Hud().Offers().CloseOfferButton(EnumName(product));
    SwitchOn(grant.advantage);
    if (product == s9charpackj || product == s9charpackj30p) {
        // Counts the purchase against the running draw offer. SetDrawPackCount may end that offer
        // when its limit is reached, so the count has to go up by one for each pack bought.
        OfferManager::SetDrawPackCount(OfferManager::DrawPackCount() + 1);
        StaffManager::DrawJuniorPack(JUNIOR_DRAW_COUNT);
    } else if (product == s9charpacks || product == s9charpacks30p) {
        OfferManager::SetDrawPackCount(OfferManager::DrawPackCount() + 1);
        StaffManager::DrawSeniorPack(SENIOR_DRAW_COUNT);
    }
    AddGameMoney(grant.money);
    AddJewel(grant.jewels);
    // Both boosts are added to the time already held by BoostPopups, through its TimeAdd calls.
    if (grant.boosts) {
        Hud().Area<BoostPopups>().PlayerMoveSpeedBoostTimeAdd(BOOST_SECONDS);
        Hud().Area<BoostPopups>().WorkerMoveSpeedBoostTimeAdd(BOOST_SECONDS);
    }
    Report(grant);
}

// The subscription's flags are read afresh first, so that what follows, and a restore later in the run, sees them.
void GrantVip(EProductName product, const Grant& grant) {
    // The grant waits in the callback until Init calls it. The lambda copies product, a parameter
    // that ends with this function, but may hold grant by reference because the row lives in the
    // static table.
    VIPPackSubscriptionHelper::Init(true, {Game(), [product, &grant] {
                                               Game().Purchases().SetEnableIapProduct_Subscription(true);
                                               Game().Hooks().ApplySkin(VIP_SKIN_ID);
                                               // Both VIP rows get the outfit and this jewel
                                               // request, even the first, whose own jewel amount is
                                               // zero.
                                               VIPPackSubscriptionHelper::TryGetJewels(VIP_JEWEL_COUNT, true);
                                               if (grant.closesOffer)
                                                   Hud().Offers().CloseOfferButton(EnumName(product));
                                               // The first VIP row has no system name, so Report
                                               // returns at once for it.
                                               Report(grant);
                                           }});
}

// Lanes are sold by stage; the track's own pages say what each holds.
bool GrantLane(EProductName product) {
    // The loop runs over the length of FIRST_LANE but indexes SECOND_LANE too, so the second list
    // must be at least as long.
    for (int stageId = 0; stageId < std::ssize(Products::FIRST_LANE); ++stageId) {
        // Entitlements count stages from 0 and the reported names from 1: stageId 2 is reported as
        // IAP_BattlePath1_S3.
        const std::string stage = std::to_string(stageId + 1);
        if (product == Products::FIRST_LANE[stageId]) {
            Game().Purchases().SetEnableIapProduct_BattlePath1(true, stageId);
            const std::string name = "IAP_BattlePath1_S" + stage;
            // ECurrencyItemType needs an entry for each stage sold, such as BattlePath1_S3;
            // value() throws on an empty result. The same holds for the second lane's names below.
            AnalyticsHelper::Transaction(name, ParseEnum<ECurrencyItemType>("BattlePath1_S" + stage).value(), 0, 0, 0,
                                         0);
            return true;
        }
        if (product == Products::SECOND_LANE[stageId]) {
            Game().Purchases().SetEnableIapProduct_BattlePath2(true, stageId);
            // Only the second lane brings an outfit: it is put on first and then shown in the
            // unlock popup.
            Game().Hooks().ApplySkin(FIRST_LANE_SKIN_ID + stageId);
            RewardPopupManager::SkinUnlockOpen(FIRST_LANE_SKIN_ID + stageId);
            const std::string name = "IAP_BattlePath2_S" + stage;
            AnalyticsHelper::Transaction(name, ParseEnum<ECurrencyItemType>("BattlePath2_S" + stage).value(), 0, 0, 0,
                                         0);
            return true;
        }
    }
    return false;
}

// A manager pack hires in the staff room only; elsewhere the store keeps it until a staff room is played.
bool GrantManagerPack(EProductName product) {
    // The position in MANAGER_PACKS is the number handed to PurchaseManagerPack, so reordering
    // that list changes which pack is hired.
    const auto pack = std::ranges::find(Products::MANAGER_PACKS, product);
    if (pack == Products::MANAGER_PACKS.end()) return false;
    if (Game().Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM)
        StaffRoomManager::PurchaseManagerPack(static_cast<int>(pack - Products::MANAGER_PACKS.begin()));
    // True means that the product was recognised, not that anyone was hired. It keeps ApplyProduct
    // from going on to the lanes.
    return true;
}

}  // namespace

// The order is table, manager packs, lanes, and the first that knows the product ends the search.
// A product unknown to all three is no error.
void ApplyProduct(EProductName productName) {
    if (const Grant* grant = GrantOf(productName))
        grant->advantage == Advantage::Vip ? GrantVip(productName, *grant) : GrantContents(productName, *grant);
    else if (!GrantManagerPack(productName))
        GrantLane(productName);
    // Runs after each branch, whatever it granted, and does not wait for the callback of a VIP
    // purchase.
    AnalyticsForStageData::SetBuyIAPList(productName);
}

// Many rows carry no money or no jewels, so zero is an ordinary amount here and is still passed on
// to the wallet.
void AddGameMoney(int amount) { Game().Wallets().AddMainMoneyWithSave(std::max(amount, 0)); }

void AddJewel(int amount) { Game().Wallets().AddJewel(std::max(amount, 0)); }

void AddToken(int amount) { Game().Wallets().AddToken(std::max(amount, 0)); }

}  // namespace InAppProductRegistration
