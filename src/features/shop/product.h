// What the game sells, and the groups in which the shop treats it.
#pragma once

#include <array>
#include <span>

#include "engine/core/enum.h"

// A consumable can be bought again and again, a nonconsumable is kept for good, and a subscription
// is kept for its number of days.
NAMED_ENUM(EProductCategory, Unknown, Consumable, Nonconsumable, Subscription);

// A name is also the product's id in the store.
NAMED_ENUM(EProductName, Unknown, noads, x2reward, premiumpackage, premumbundle, rvskipticket, rvskipticket20,
           rvskipticket30, specialoffer, growthoffer, premiumpro, starterpack, starterpack2, boosters, stagepack1,
           stagepack2, Sub_Weekly_VipPackage, Sub_Monthly_VipPackage, Sub_Weekly_VipPackage2, Sub_Monthly_VipPackage2,
           AdSkipTicket_10, AdSkipTicket_20, AdSkipTicket_40, AdSkipTicket_60, AdSkipTicket_90, AdSkipTicket_260,
           Off20_AdSkipTicket_30, Off30_AdSkipTicket_100, Off40_AdSkipTicket_60, Off50_AdSkipTicket_100,
           StartPack_Timedeal, AdsFreePack, PremiumPro, off15adsfreepack, off30adsfreepack, off10premiumpro,
           off20premiumpro, s7gem25, s7gem55, s7gem90, s7gem150, s7gem250, s7gem750, s7gem75off20, s7gem350off40,
           s7gem150off30, s7gem330off50, s7starterpacktd, s7adsfreepack, s7adsfreepackoff15, s7adsfreepackoff30,
           s7growthoffer, s7premiumpro, s7premiumprooff10, s7premiumprooff20, s7battlepasst1, s7battlepasst2,
           s7allinoneweek, s7allinonemonth, battlepass2t1, battlepass2t2, battlepass3t1, battlepass3t2, s9charpackj,
           s9charpacks, s9charpackj30p, s9charpacks30p, battlepass4t1, battlepass4t2, battlepass5t1, battlepass5t2,
           battlepass6t1, battlepass6t2, battlepass7t1, battlepass7t2, battlepass8t1, battlepass8t2, battlepass9t1,
           battlepass9t2, battlepass10t1, battlepass10t2, managerpackus, managerpackfr, managerpackuk);

namespace Products {

using enum EProductName;

// The discounted packs are products of their own, so owning any one of the six has to count as
// owning the offer. Membership also makes a product nonconsumable, through RemovesAds.
inline constexpr std::array ADS_FREE{AdsFreePack,   off15adsfreepack,   off30adsfreepack,
                                     s7adsfreepack, s7adsfreepackoff15, s7adsfreepackoff30};
// Time deals stand beside the full-price packs because they give the same lasting right: no ads.
inline constexpr std::array STARTER{starterpack, starterpack2, StartPack_Timedeal, s7starterpacktd};
// premiumpro and PremiumPro are two separate products whose ids differ only in case; neither can
// stand in for the other.
inline constexpr std::array PREMIUM_PRO{premiumpro,   PremiumPro,        off10premiumpro,  off20premiumpro,
                                        s7premiumpro, s7premiumprooff10, s7premiumprooff20};
inline constexpr std::array PREMIUM_PACKAGE{premiumpackage, premumbundle};
inline constexpr std::array GROWTH_OFFER{growthoffer, s7growthoffer};
// Being in this group or the monthly one is what makes a product a subscription: Days looks here,
// and CategoryOf goes by Days.
inline constexpr std::array VIP_WEEKLY{Sub_Weekly_VipPackage, Sub_Weekly_VipPackage2, s7allinoneweek};
inline constexpr std::array VIP_MONTHLY{Sub_Monthly_VipPackage, Sub_Monthly_VipPackage2, s7allinonemonth};
// The staff rooms' manager packs, in the order of the stages whose managers they hire.
inline constexpr std::array MANAGER_PACKS{managerpackus, managerpackfr, managerpackuk};

// By stage id.
inline constexpr std::array DECORATION{stagepack1, stagepack2};
// The position is the stage id: s7battlepasst1 belongs to stage 0 and battlepass10t1 to stage 9.
// Reordering would give a bought lane to another stage.
inline constexpr std::array FIRST_LANE{s7battlepasst1, battlepass2t1, battlepass3t1, battlepass4t1, battlepass5t1,
                                       battlepass6t1,  battlepass7t1, battlepass8t1, battlepass9t1, battlepass10t1};
// Has to keep the length and order of FIRST_LANE, since the restore loops count over that array
// and use the same index here. battlepass3t2, at index 2, is the second lane of stage 2.
inline constexpr std::array SECOND_LANE{s7battlepasst2, battlepass2t2, battlepass3t2, battlepass4t2, battlepass5t2,
                                        battlepass6t2,  battlepass7t2, battlepass8t2, battlepass9t2, battlepass10t2};

// A plain search through the group, which may be of any length; an empty one gives false.
bool IsAmong(EProductName product, std::span<const EProductName> group);
// Those whose only lasting gift is the end of the interstitials.
bool RemovesAds(EProductName product);
// Decides whether the store is told to keep the product, and which of the two restore events
// announces it.
EProductCategory CategoryOf(EProductName product);
// In US cents, for the store's listing and for analytics. The text shown to the player comes from
// the store through PurchaseLayer::PriceText.
int PriceCents(EProductName product);
// How long a subscription lasts; 0 for anything else.
int Days(EProductName product);

}  // namespace Products
