// The enumerations whose names travel in analytics events.
#pragma once

#include "engine/core/enum.h"

// Spending bands that GetPUCategory picks from the total paid so far: up to 5 gives Minnow, up to
// 10 Dolphin, up to 30 Shark, and more than that Whale.
NAMED_ENUM(EPUType, Minnow, Dolphin, Shark, Whale);
NAMED_ENUM(EInteractionType, Seen, Click);
NAMED_ENUM(EUpgradeType, Player, Worker, Facility);
NAMED_ENUM(EUpgradeCurrentType, None, Money, Ad, Ticket, Jewel, Token);

// The spelling matters beyond the event: Upgrade looks for "Player" or "Staff" inside the name to
// decide whether a test suffix is added. Renaming a value changes what is sent.
NAMED_ENUM(EWhereToUse, None, PlayerMoveSpeed, PlayerCapacity, PlayerPriceUp, PlayerMoveSpeedTotal, PlayerCapacityTotal,
           PlayerPriceUpTotal, WorkerMoveSpeed, WorkerCapacity, WorkerEmploy, Counter, PackageTable, DirveCounter,
           Machine1, Machine2, Machine3, Machine4, Machine5, Machine6, Table, PhoneOrder, Skin, StaffUpgrade,
           StaffHire);

// None makes Offer return without sending. The other names also become part of the preference key
// that counts how often an offer was seen, so a renamed offer starts its count again.
NAMED_ENUM(EOfferId, None, STARTERPACK_TIMEDEAL, PremiumPro, Ticket, Money_Floor, Speed_Floor, Capacity_Floor,
           EventButton, Cleaner, Invite, SNS, Youtube, Tiktok, Instagram, PremiumPro10, PremiumPro20, VIP, Ticket20,
           Ticket30, Ticket40, Ticket50, Ads, Ads15, Ads30, Jewel25, Jewel20Off75, Jewel30Off350, Jewel40Off150,
           Jewel50Off330, br_shop, br_ticket, br_set, br_popup, Draw_Junior, Draw_Junior30, Draw_Senior, Draw_Senior30);

// Money_Event makes Transaction report the event wallet as the money balance; with the others it
// reports the main wallet.
NAMED_ENUM(ECurrencyItemType, Unknown, Money, Jewel, Ticket, Money_Event, Token, PremiumPro, GrowthOffer, SpecialOffer,
           NoAds, RvSkipTicket, RvSkipTicket20, RvSkipTicket30, StarterPack, STARTERPACK_TIMEDEAL, Boosters,
           RvSkipTicket35, RvSkipTicket60, RvSkipTicket90, RvSkipTicket100, RvSkipTicket260, PremiumPro10, PremiumPro20,
           VIP, Ads, Ads15, Ads30, Jewel25, Jewel55, Jewel90, Jewel150, Jewel250, Jewel750, Jewel20Off75, Jewel30Off350,
           Jewel40Off150, Jewel50Off330, BattlePath1_S1, BattlePath2_S1, BattlePath1_S2, BattlePath2_S2, BattlePath1_S3,
           BattlePath2_S3, Draw_Junior, Draw_Senior, BattlePath1_S4, BattlePath2_S4, BattlePath1_S5, BattlePath2_S5,
           BattlePath1_S6, BattlePath2_S6, BattlePath1_S7, BattlePath2_S7, BattlePath1_S8, BattlePath2_S8,
           BattlePath1_S9, BattlePath2_S9, BattlePath1_S10, BattlePath2_S10);
