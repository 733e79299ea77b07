/*
 * Sorts products into categories and prices them, mostly by the groups they belong to. Days finds
 * the subscriptions, CategoryOf builds on it and on RemovesAds, and the purchase layer hands the
 * results to the store as its listings. A product that no group or case names comes out as a
 * consumable at the default price.
 */
#include "features/shop/product.h"

#include <algorithm>

namespace Products {

bool IsAmong(EProductName product, std::span<const EProductName> group) {
    return std::ranges::count(group, product) > 0;
}

// The starter packs count too, so owning one is enough to end the interstitials.
bool RemovesAds(EProductName product) {
    return product == noads || product == specialoffer || IsAmong(product, ADS_FREE) || IsAmong(product, STARTER);
}

// For example s7allinoneweek gives 7, s7allinonemonth 30 and noads 0. CategoryOf takes anything
// above 0 for a subscription.
int Days(EProductName product) {
    constexpr int WEEK = 7, MONTH = 30;
    return IsAmong(product, VIP_WEEKLY) ? WEEK : IsAmong(product, VIP_MONTHLY) ? MONTH : 0;
}

EProductCategory CategoryOf(EProductName product) {
    if (Days(product) > 0) return EProductCategory::Subscription;
    const std::span<const EProductName> lasting[] = {PREMIUM_PRO, PREMIUM_PACKAGE, GROWTH_OFFER, DECORATION,
                                                     FIRST_LANE,  SECOND_LANE,     MANAGER_PACKS};
    // What is missing here counts as consumable, and a restore relies on the store still knowing
    // it as owned. A new lasting product therefore has to join one of these groups. Unknown
    // matches none and is listed as a consumable.
    const bool isKept = product == x2reward || RemovesAds(product) ||
                        std::ranges::any_of(lasting, [=](auto group) { return IsAmong(product, group); });
    return isKept ? EProductCategory::Nonconsumable : EProductCategory::Consumable;
}

// In US cents, so 299 is 2.99 dollars. The groups are asked first; a lane or subscription added to
// its group needs no case below.
int PriceCents(EProductName product) {
    if (IsAmong(product, FIRST_LANE)) return 299;
    if (IsAmong(product, SECOND_LANE)) return 599;
    if (IsAmong(product, VIP_WEEKLY)) return 499;
    if (IsAmong(product, VIP_MONTHLY)) return 1299;
    switch (product) {
        // The delivery event's buy-all, which claims the rest of a season.
        case Unknown: return 299;
        case rvskipticket:
        case AdSkipTicket_10:
        case s7gem25:
        case boosters: return 199;
        case stagepack1:
        case stagepack2:
        case x2reward:
        case s9charpacks30p: return 366;
        case rvskipticket20:
        case AdSkipTicket_20:
        case s7gem55:
        case Off20_AdSkipTicket_30:
        case s7gem75off20: return 399;
        case noads:
        case managerpackus:
        case rvskipticket30:
        case off30adsfreepack:
        case s7adsfreepackoff30:
        case s9charpacks: return 499;
        case AdSkipTicket_40:
        case s7gem90:
        case Off40_AdSkipTicket_60:
        case off15adsfreepack:
        case s7adsfreepackoff15:
        // The time deal is the starter pack at half its price.
        case StartPack_Timedeal:
        case s7starterpacktd: return 599;
        case AdsFreePack:
        case s7adsfreepack:
        case specialoffer:
        case s7gem150off30:
        case s9charpackj30p: return 699;
        case growthoffer:
        case managerpackfr:
        case s7growthoffer:
        case Off50_AdSkipTicket_100: return 799;
        case AdSkipTicket_60:
        case managerpackuk:
        case s7gem150:
        case s7gem330off50:
        case s9charpackj: return 999;
        case starterpack:
        case starterpack2:
        case off20premiumpro:
        case s7premiumprooff20:
        case Off30_AdSkipTicket_100:
        case s7gem350off40: return 1199;
        case off10premiumpro:
        case s7premiumprooff10: return 1366;
        case AdSkipTicket_260:
        case s7gem750: return 3999;
        // Also the price of whatever has no case of its own, such as premiumpro, AdSkipTicket_90
        // or s7gem250.
        default: return 1499;
    }
}

}  // namespace Products
