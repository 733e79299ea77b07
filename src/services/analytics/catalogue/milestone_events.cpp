// The events that are sent only once.
#include "engine/io/preferences.h"
#include "game/game_manager.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/catalogue/guarded_send.h"
#include "services/analytics/handlers/appsflyer_helper.h"

namespace AnalyticsHelper {

namespace {

constexpr char TUTORIAL_JEWEL_KEY[] = "GetTutorialJewel";
// Those that the attribution service has a token for.
constexpr std::string_view ATTRIBUTION_EVENTS[] = {"open_drive_thru_0", "open_pickup_0"};

// Stage ids count from 0 and the funnel's names from 1, so id 0 is "Stage1".
std::string StageKey(int stageId) { return Format("Stage{0}", stageId + 1); }

// Names outside the list end here without leaving a preference, so "open_pickup_3" does nothing.
// The mark is set before the send, so a failed attempt is not repeated.
void SendAttributionOnce(const std::string& name) {
    if (std::ranges::count(ATTRIBUTION_EVENTS, name) == 0 || Preferences::GetInt(name) == 1) return;
    Preferences::SetInt(name, 1);
    GuardedSend([&] { AppsflyerHelper::trackEvent(name); });
}

}  // namespace

// The action is part of the guard key, so Start and Open of one stage are each sent once. The mark
// is written after the send and saved at once: a send that fails leaves no mark and can be tried
// again. False means either already sent or failed.
bool TrySendFunnelEvent(EFunnelAction action, std::string_view key) {
    const std::string guard = Format("{0}:{1}:{2}", EFunnelCategory::Tutorial, action, key);
    if (Preferences::HasKey(guard)) return false;
    return Guarded(Format("[AnalyticsHelper] funnel send failed : [{0}]", key), [&] {
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, key);
        Preferences::SetInt(guard, 1);
        Preferences::Save();
    });
}

void PickMoney() { TrySendFunnelEvent(EFunnelAction::Start, "Firstopen"); }

void EnterStage(int stageId) {
    if (!Game().IsEventStage()) TrySendFunnelEvent(EFunnelAction::Start, StageKey(stageId));
}

// This mark is set before the send, so later calls stop here whatever came of the first.
void OpenStage(int stageId) {
    const std::string key = StageKey(stageId);
    if (Game().IsEventStage() || Preferences::GetBool(key)) return;
    Preferences::SetBool(key, true);
    TrySendFunnelEvent(EFunnelAction::Open, key);
}

// Level 0 is the Start of "Stage_1_Level_1"; level 2 is the Open of "Stage_1_Level_3".
void StarLevelFunnel(int level) {
    TrySendFunnelEvent(level == 0 ? EFunnelAction::Start : EFunnelAction::Open, Format("Stage_1_Level_{0}", level + 1));
}

// Pads to two digits, so 7 gives "Step07" and 12 gives "Step12", and the steps sort in order as
// text.
void SnedFunnel(int number) {
    TrySendFunnelEvent(EFunnelAction::Open, Format(number < 10 ? "Step0{0}" : "Step{0}", number));
}

void OpenDriveThru(int stageId) { SendAttributionOnce(Format("open_drive_thru_{0}", stageId)); }

void OpenPickup(int stageId) { SendAttributionOnce(Format("open_pickup_{0}", stageId)); }

void SendWhereToUseTutorialJewel(EWhereToUse whereToUse, std::string_view sub) {
    if (!Preferences::GetBool(TUTORIAL_JEWEL_KEY)) return;
    GuardedSend([&] {
        AnalyticsSender::DesignEvent().SendEvent({"use_jewel", Format("{0}{1}", whereToUse, sub)},
                                                 static_cast<float>(Game().StageId()));
    });
    // Cleared after the attempt whatever its outcome, so one setting of the flag leads to one
    // report at most.
    Preferences::SetBool(TUTORIAL_JEWEL_KEY, false);
}

}  // namespace AnalyticsHelper
