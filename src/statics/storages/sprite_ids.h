/*
 * Lists the ids by which pictures and colours are found. The enumerators have no explicit values,
 * so they count up from 0, and inserting one in the middle renumbers those after it. Names matter
 * as much as numbers: "Stage{0}Logo" with 8 must match Stage8Logo, which does not stand next to
 * Stage7Logo, so adding to an id cannot replace composing its name. In MoneyId, MoneyPocket_2_1 is
 * money index 2 in size 1. StackMoney, OfflineMoneyInStore, GrowthOfferMoney and
 * PhoneOrderRewardMoneyStack end at index 9 and have no entry for 1000.
 */
#pragma once

#include "engine/core/enum.h"

// Views compose some of these by name, such as "Stage{0}Logo" and "Money_{0}".

NAMED_ENUM(SpriteId, Btn_Blue, Btn_Blue2, Btn_Yellow, Btn_Yellow2, Ad, Ticket, Zerazo, ZerazoPackage, Coke, Potato,
           Table, Progress, Money, Skin16, StageComingsoon, Stage0Logo, Stage1Logo, Stage2Logo, Stage3Logo, Stage4Logo,
           Stage5Logo, Stage6Logo, Stage7Logo, EventStage0Logo, EventStage0Reward, Stage0Logo_256, Stage1Logo_256,
           Stage2Logo_256, Stage3Logo_256, Stage4Logo_256, Stage5Logo_256, Stage6Logo_256, Stage7Logo_256,
           StageLockLogo_256, RewardMoney0_0, RewardJewel0, Btn_Green, Btn_Gray, Hotdog, PineappleJuice, Icecream,
           EventMoney, Package1001, MoneyInGame, EventMoneyInGame, MoneyPocket, EventMoneyPocket, MoneySkill,
           EventMoneySkill, MoneyUI, EventMoneyUI, Zerazo2, Zerazo3, Donut, Coke2, Coke3, Potato2, Potato3, Package2,
           Package3, Package4, Package5, Package6, Package7, Package8, Delivery, Streamer, Stage8Logo, Stage9Logo,
           Stage8Logo_256, Stage9Logo_256, Package9, Package10, Coffee1, ExpandStagePackage1, ADDisable, TicketDisable,
           Staff, StaffInGame, Lock, Unlock, MaCafe, HalfCircle_Gray, HalfCircle_Green, MoneyBag, JewelUI,
           JewelUIDisable, MoneyUIDisable, EventMoneyUIDisable, Btn_Green2, Btn_Gray2, Btn_Green_noOutline,
           Btn_Gray_noOutline, Btn_Blue_noOutline, Btn_Yellow_noOutline, Money_Stacks, Jewel_Stacks, Star, Money_0,
           Money_1, Money_2, RewardJewel1, RewardJewel2, RewardMoney0_1, RewardMoney0_2, Box_Blue, Box_BlueSky,
           Box_Gold, Box_Gray, RewardMoney1_0, RewardMoney1_1, RewardMoney1_2, RewardMoney2_0, RewardMoney2_1,
           RewardMoney2_2, Floor_Ad_Gray, Floor_Ad_Blue, Floor_Ad_Pink, Stage0GrayLogo_256, Stage1GrayLogo_256,
           Stage2GrayLogo_256, Stage3GrayLogo_256, Stage4GrayLogo_256, Stage5GrayLogo_256, Stage6GrayLogo_256,
           Stage7GrayLogo_256, Stage8GrayLogo_256, Stage9GrayLogo_256, Clock, Btn_Green3, Btn_Blue3, Btn_Yellow3,
           Btn_Pink, Btn_Pink2, Btn_Pink3, Btn_Pink_noOutline, Btn_Gray3, Token, TokenDisable, RewardToken0,
           RewardToken1, RewardToken2, Zerazo4, Zerazo5, Frosty, AnimalFry, Coffee2, CarrotCake, Coffee3, Icecream2,
           Coffee4, Donut8, Donut10, Total);

// A style, then a money index, then for piles a size from 0 to 2.
NAMED_ENUM(MoneyId, Money_0, Money_1, Money_2, Money_3, Money_4, Money_5, Money_6, Money_7, Money_8, Money_9,
           Money_1000, MoneyRectDisable_0, MoneyRectDisable_1, MoneyRectDisable_2, MoneyRectDisable_3,
           MoneyRectDisable_4, MoneyRectDisable_5, MoneyRectDisable_6, MoneyRectDisable_7, MoneyRectDisable_8,
           MoneyRectDisable_9, MoneyRectDisable_1000, StackMoney_0_0, StackMoney_0_1, StackMoney_0_2, StackMoney_1_0,
           StackMoney_1_1, StackMoney_1_2, StackMoney_2_0, StackMoney_2_1, StackMoney_2_2, StackMoney_3_0,
           StackMoney_3_1, StackMoney_3_2, StackMoney_4_0, StackMoney_4_1, StackMoney_4_2, StackMoney_5_0,
           StackMoney_5_1, StackMoney_5_2, StackMoney_6_0, StackMoney_6_1, StackMoney_6_2, StackMoney_7_0,
           StackMoney_7_1, StackMoney_7_2, StackMoney_8_0, StackMoney_8_1, StackMoney_8_2, StackMoney_9_0,
           StackMoney_9_1, StackMoney_9_2, OfflineRewardMoneyStack_0, OfflineRewardMoneyStack_1,
           OfflineRewardMoneyStack_2, OfflineRewardMoneyStack_3, OfflineRewardMoneyStack_4, OfflineRewardMoneyStack_5,
           OfflineRewardMoneyStack_6, OfflineRewardMoneyStack_7, OfflineRewardMoneyStack_8, OfflineRewardMoneyStack_9,
           OfflineRewardMoneyStack_1000, OfflineMoneyInStore_0, OfflineMoneyInStore_1, OfflineMoneyInStore_2,
           OfflineMoneyInStore_3, OfflineMoneyInStore_4, OfflineMoneyInStore_5, OfflineMoneyInStore_6,
           OfflineMoneyInStore_7, OfflineMoneyInStore_8, OfflineMoneyInStore_9, MoneyPocket_0_0, MoneyPocket_0_1,
           MoneyPocket_0_2, MoneyPocket_1_0, MoneyPocket_1_1, MoneyPocket_1_2, MoneyPocket_2_0, MoneyPocket_2_1,
           MoneyPocket_2_2, MoneyPocket_3_0, MoneyPocket_3_1, MoneyPocket_3_2, MoneyPocket_4_0, MoneyPocket_4_1,
           MoneyPocket_4_2, MoneyPocket_5_0, MoneyPocket_5_1, MoneyPocket_5_2, MoneyPocket_6_0, MoneyPocket_6_1,
           MoneyPocket_6_2, MoneyPocket_7_0, MoneyPocket_7_1, MoneyPocket_7_2, MoneyPocket_8_0, MoneyPocket_8_1,
           MoneyPocket_8_2, MoneyPocket_9_0, MoneyPocket_9_1, MoneyPocket_9_2, MoneyPocket_1000_0, MoneyPocket_1000_1,
           MoneyPocket_1000_2, MoneySkill_0, MoneySkill_1, MoneySkill_2, MoneySkill_3, MoneySkill_4, MoneySkill_5,
           MoneySkill_6, MoneySkill_7, MoneySkill_8, MoneySkill_9, MoneySkill_1000, GrowthOfferMoney_0,
           GrowthOfferMoney_1, GrowthOfferMoney_2, GrowthOfferMoney_3, GrowthOfferMoney_4, GrowthOfferMoney_5,
           GrowthOfferMoney_6, GrowthOfferMoney_7, GrowthOfferMoney_8, GrowthOfferMoney_9, PhoneOrderRewardMoneyStack_0,
           PhoneOrderRewardMoneyStack_1, PhoneOrderRewardMoneyStack_2, PhoneOrderRewardMoneyStack_3,
           PhoneOrderRewardMoneyStack_4, PhoneOrderRewardMoneyStack_5, PhoneOrderRewardMoneyStack_6,
           PhoneOrderRewardMoneyStack_7, PhoneOrderRewardMoneyStack_8, PhoneOrderRewardMoneyStack_9,
           MoneyRectBlackOutline_0, MoneyRectBlackOutline_1, MoneyRectBlackOutline_2, MoneyRectBlackOutline_3,
           MoneyRectBlackOutline_4, MoneyRectBlackOutline_5, MoneyRectBlackOutline_6, MoneyRectBlackOutline_7,
           MoneyRectBlackOutline_8, MoneyRectBlackOutline_9, MoneyRectBlackOutline_1000, MoneyRect_0, MoneyRect_1,
           MoneyRect_2, MoneyRect_3, MoneyRect_4, MoneyRect_5, MoneyRect_6, MoneyRect_7, MoneyRect_8, MoneyRect_9,
           MoneyRect_1000, Total);

// The pictures of the level reward track.
NAMED_ENUM(BattlePathId, None, BG_Blue, BG_Gold, BG_Rainbow, BG_Gray, BG_Level_InActive, BG_Level_Active, Money, Money2,
           Money3, Jewel, Jewel2, Jewel3, Skin19, BG_Title_Manager, BG_Title_Ceo, BG_Manager, BG_Ceo, Stage0_Thumbnail,
           Stage1_Thumbnail, Stage2_Thumbnail, Stage3_Thumbnail, Stage4_Thumbnail, Stage5_Thumbnail, Stage6_Thumbnail,
           Skin20, Skin21, Token, Token2, Token3, Skin22, Skin23, Skin24, Skin25, Skin26, Skin27, Skin28,
           Stage7_Thumbnail, Stage8_Thumbnail, Stage9_Thumbnail);

// None is 0 and the rewards run from ZoneUnLock at 1 to RenovationStructure at 20, so Total is 21
// and counts None as well. A loop over the real rewards starts at 1 and stops before Total. A new
// reward belongs just before Total: there it keeps the existing numbers and still raises the
// count. The spelling of a name is part of the id wherever it is looked up as text, so
// DistarbingCustumer has to be written the same way there.
NAMED_ENUM(LevelUpRewardId, None, ZoneUnLock, RegionUnLock, WorkerSpeedUp, WorkerCapacityUp, FastEat,
           WorkerChangeInAppearance, NewStage, NewStructure, StageBuffInWorldMap, NewVehicle, Map, CleanBot,
           DistarbingCustumer, EventStage, SpecialOrder, RealEvent, RollingQuest, StaffDraw, SalesChallenge,
           RenovationStructure, Total);

// The rewards run from PlayerSpeedBuff at 1 to Unlock at 9, which makes Total 10. Lock and Unlock
// are also names in SpriteId, with other numbers there. The two enums are separate types, and
// SpriteStorage searches a different list for each, so OfferRewardId::Lock and SpriteId::Lock can
// be different pictures. Converting one id to the other by number would pick an unrelated entry.
NAMED_ENUM(OfferRewardId, None, PlayerSpeedBuff, PlayerCapacityBuff, WorkerSpeedBuff, WorkerCapacityBuff, FastEatBuff,
           CleanBotTimePlus, NoAds, Lock, Unlock, Total);

// The kinds stand in runs. Speeds, capacities and other service upgrades fill 1 to 11, the two
// offline rewards are 12 and 13, and the prices go from FoodPrice at 14 to QuestPrice at 22. The
// Staff_ entries follow from 23 to 29 and the RewardUpgrade_ entries from 30 to 34, so Total is
// 35. Adding a kind inside its run keeps the grouping but moves each later number up by one, which
// matters wherever a kind is stored or written as a number.
NAMED_ENUM(ERenovationUpgradeType, None, CounterSellSpeed, MachineSpeed, MachineCapacity, PackagingSpeed,
           DriveThruSellSpeed, DriveThruOrderCount, CleanBotSpeed, TableTip, TableEatSpeed, StaffSpeed, StaffCapacity,
           OfflineRewardPlus, OfflineRewardRate, FoodPrice, PackagePrice, VipCustomerPrice, PhoneOrderPrice,
           TroubleCustomerPrice, ToiletPrice, SelfServicePrice, ParkingPrice, QuestPrice, Staff_SleepCustomer,
           Staff_CallCustomer, Staff_TableCustomer, Staff_DeliveryCustomer, Staff_ToiletClean, Staff_SelfService,
           Staff_Parking, RewardUpgrade_FloorAD, RewardUpgrade_RollingOffer, RewardUpgrade_Delivery,
           RewardUpgrade_EatingChallenge, RewardUpgrade_SalesChallenge, Total);

// There is no None here: 0 is Stage0, so a zeroed id means a real colour. Stages 0 to 9 have the
// numbers 0 to 9 and EventStage0 has 10. The gauge colours repeat that order 11 places later, so
// Stage3 is 3 and Stage3ProgressGauge is 14. Adding a stage to the first half alone breaks that
// distance. Event stage ids start from 1000, so they cannot be cast to a ColorId as main stage ids
// can.
NAMED_ENUM(ColorId, Stage0, Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7, Stage8, Stage9, EventStage0,
           Stage0ProgressGauge, Stage1ProgressGauge, Stage2ProgressGauge, Stage3ProgressGauge, Stage4ProgressGauge,
           Stage5ProgressGauge, Stage6ProgressGauge, Stage7ProgressGauge, Stage8ProgressGauge, Stage9ProgressGauge,
           EventStage0ProgressGauge, Total);
