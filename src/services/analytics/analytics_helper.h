#pragma once

#include "services/analytics/analytics_vocabulary.h"

// The game's analytics events, one operation for each.
namespace AnalyticsHelper {

void PickMoney();
void EnterStage(int stageId);
void OpenStage(int stageId);
void StarLevelFunnel(int level);
void SnedFunnel(int number);

void OpenDriveThru(int stageId);
void OpenPickup(int stageId);
void SendWhereToUseTutorialJewel(EWhereToUse whereToUse, std::string_view sub = {});
void SendStageInfo_Design(int stageId);

void Transaction(std::string_view transactionSystem, ECurrencyItemType currencyType, int moneyGainAmount,
                 int gemGainAmount, int tokenGainAmount, int spentAmount, EOfferId offerId = EOfferId::None);
void Upgrade(EUpgradeType type, EWhereToUse upgradeId, int upgradeRank, EUpgradeCurrentType costType, int costValue);
void ChangedSetting(bool enableSound, bool enableHaptic);
void Offer(EOfferId offerId, EInteractionType interactionType, int stageId = -1);
void Appstart();
void StartLevelFirst(int stageNumber);
void StageOpen(int stageId);

}  // namespace AnalyticsHelper
