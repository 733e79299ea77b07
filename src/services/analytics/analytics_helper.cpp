/*
 * Answers each of these analytics calls by handing the function's qualified name to NotBuiltYet.
 * The parameters are unnamed because nothing reads them, and no state is kept here. The names are
 * typed out as text, so renaming a function means changing its string too.
 */
#include "services/analytics/analytics_helper.h"

#include "engine/core/log.h"

void AnalyticsHelper::PickMoney() { NotBuiltYet("AnalyticsHelper::PickMoney"); }
void AnalyticsHelper::EnterStage(int) { NotBuiltYet("AnalyticsHelper::EnterStage"); }
void AnalyticsHelper::OpenStage(int) { NotBuiltYet("AnalyticsHelper::OpenStage"); }
void AnalyticsHelper::StarLevelFunnel(int) { NotBuiltYet("AnalyticsHelper::StarLevelFunnel"); }
// FunnelManager::SendFunnel calls this by its exact spelling, so both must change together.
void AnalyticsHelper::SnedFunnel(int) { NotBuiltYet("AnalyticsHelper::SnedFunnel"); }
void AnalyticsHelper::OpenDriveThru(int) { NotBuiltYet("AnalyticsHelper::OpenDriveThru"); }
void AnalyticsHelper::OpenPickup(int) { NotBuiltYet("AnalyticsHelper::OpenPickup"); }
// The default for the second argument stands in the header's declaration; C++ does not allow it to
// be repeated here.
void AnalyticsHelper::SendWhereToUseTutorialJewel(EWhereToUse, std::string_view) {
    NotBuiltYet("AnalyticsHelper::SendWhereToUseTutorialJewel");
}
void AnalyticsHelper::SendStageInfo_Design(int) { NotBuiltYet("AnalyticsHelper::SendStageInfo_Design"); }
void AnalyticsHelper::Transaction(std::string_view, ECurrencyItemType, int, int, int, int, EOfferId) {
    NotBuiltYet("AnalyticsHelper::Transaction");
}
void AnalyticsHelper::Upgrade(EUpgradeType, EWhereToUse, int, EUpgradeCurrentType, int) {
    NotBuiltYet("AnalyticsHelper::Upgrade");
}
void AnalyticsHelper::ChangedSetting(bool, bool) { NotBuiltYet("AnalyticsHelper::ChangedSetting"); }
void AnalyticsHelper::Offer(EOfferId, EInteractionType, int) { NotBuiltYet("AnalyticsHelper::Offer"); }
void AnalyticsHelper::Appstart() { NotBuiltYet("AnalyticsHelper::Appstart"); }
void AnalyticsHelper::StageOpen(int) { NotBuiltYet("AnalyticsHelper::StageOpen"); }
void AnalyticsHelper::StartLevelFirst(int) { NotBuiltYet("AnalyticsHelper::StartLevelFirst"); }
