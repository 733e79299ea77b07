#pragma once

#include "features/shop/product.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_vocabulary.h"
#include "statics/vocabulary/currency_type.h"
#include "statics/vocabulary/staff_types.h"

// The game's analytics events, one operation for each. A send that fails is logged; the caller never sees it.
namespace AnalyticsHelper {

// Steps of the tutorial funnel, each reported once for each installation.
bool TrySendFunnelEvent(EFunnelAction action, std::string_view key);
void PickMoney();
void EnterStage(int stageId);
void OpenStage(int stageId);
void StarLevelFunnel(int level);
void SnedFunnel(int number);

// For the attribution service; only on the first stage.
void OpenDriveThru(int stageId);
void OpenPickup(int stageId);

// What the guide's jewels were first spent on.
void SendWhereToUseTutorialJewel(EWhereToUse whereToUse, std::string_view sub = {});
// Sums up the stage before this one, once.
void SendStageInfo_Design(int stageId);

void Transaction(std::string_view transactionSystem, ECurrencyItemType currencyType, int moneyGainAmount,
                 int gemGainAmount, int tokenGainAmount, int spentAmount, EOfferId offerId = EOfferId::None);
void Upgrade(EUpgradeType type, EWhereToUse upgradeId, int upgradeRank, EUpgradeCurrentType costType, int costValue);
void Purchase(EProductCategory category, EProductName productName);
void Offer(EOfferId offerId, EInteractionType interactionType, int stageId = -1);
void RollingOffer(int id);
void ShopSkin(int id, ECurrencyType currencyType, int count);

void Staff(EDrawPackType category, EDrawMethodType unlockMethod, EStaffGradeType grade, int staffId);
void StaffUpgrade(int id, EStaffGradeType grade, int level, EUpgradeCurrentType costType, int cost);
void StaffUpgrade2(ECurrencyType upgradeType, int id, int level);
void HROffice(ECurrencyType hireType, int currencyAmount);

void Roulette(int type, int id, int costType);
void VideoBonus(int id, bool isReceivedThroughIAP = true);
void Challenge(int dollarGained, int gemGained, int tokenGained, int pizzaNum);
void SalesChallenge(int dollarGained, int gemGained, int tokenGained, int gaugeRewardCnt, int rank, int score);

void Appstart();
void StageOpen(int stageId);
void Renovation(int stageId, int dollar, int gem, int token);
void ChangedSetting(bool enableSound, bool enableHaptic);
void ClickSNS();

EPUType GetPUCategory(float price);
// A price with or without a currency sign before it; 0 for anything else.
float ChangeStringToFloat(std::string_view value);

// Which offers are on the screen. A product that is bought meanwhile counts as a click on its offer.
struct OfferFlags {
    bool IsAdsOffering = false, IsAds15Offering = false, IsAds30Offering = false;
    bool IsVIPOffering = false, IsTimeDealOffering = false;
    bool IsPremiumProOffering = false, IsPremiumPro10Offering = false, IsPremiumPro20Offering = false;
    bool IsJewelOffering = false, IsJewel20Offering = false, IsJewel30Offering = false;
    bool IsJewel40Offering = false, IsJewel50Offering = false;
    bool IsJuniorPackOffering = false, IsSeniorPackOffering = false;
};

OfferFlags& Offering();

}  // namespace AnalyticsHelper
