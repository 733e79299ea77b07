/*
 * Turns ad, stage, payment and user-level events into reports to the attribution service. Event
 * names pass through trackEvent, which by default notes each one in Preferences so that it goes
 * out once, while ad revenue takes its own path to the service. Impression counts live in User,
 * and each milestone makes a new event name. The session report stands apart from the handler:
 * Initialize subscribes it to SessionTimeTracker.
 */
#include "app/user/user.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "platform/platform.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/handlers/appsflyer_helper.h"
#include "services/analytics/handlers/event_handler.h"
#include "services/analytics/session_time_tracker.h"

using AppsflyerHelper::trackEvent;

namespace {

// The service's codes for who mediated an ad.
constexpr int OWN_MEDIATION = 1, MEDIATION_SDK = 3, CUSTOM_MEDIATION = 13;
constexpr int LAST_MILESTONE = 100, MILESTONE_STEP = 10;
constexpr int USER_LEVELS_PER_STAGE = 1000;

AnalyticsService& Service() { return *Platform::Current().analytics->attribution; }

// The network "vrn-dsp" is tested first and so decides for any format. After it, a NATIVE ad gives
// 1 unless the network is APPLOVIN, and an APP_OPEN ad gives 3 unless it is ADMOB.
int MediationOf(const RevenuePaidInfo& info) {
    if (info.networkName == "vrn-dsp") return CUSTOM_MEDIATION;
    if (info.adFormat == "APP_OPEN") return info.networkName == "ADMOB" ? OWN_MEDIATION : MEDIATION_SDK;
    if (info.adFormat == "NATIVE") return info.networkName == "APPLOVIN" ? MEDIATION_SDK : OWN_MEDIATION;
    return MEDIATION_SDK;
}

// With {5}, events go out at counts 5, 10, 20 and so on up to 100; beyond that only the counter
// grows.
void CountImpression(int& count, std::string_view valueStyle, std::initializer_list<int> earlyMilestones) {
    count = SaturatingAdd(count, 1);
    if (std::ranges::count(earlyMilestones, count) > 0 || (count <= LAST_MILESTONE && count % MILESTONE_STEP == 0))
        trackEvent(Format("{0}_{1}", valueStyle, count));
}

class AppsflyerHandler final : public IEventHandler {
public:
    void OnAd(const AnalyticsAdEvent& ad) override {
        if (ad.kind == AnalyticsAdKind::AppOpen || ad.kind == AnalyticsAdKind::Native) return;
        // An event with revenue is reported as money and does not count as an impression.
        if (ad.revenue) return AppsflyerHelper::trackAdRevenueEvent(*ad.revenue);
        if (ad.step != AnalyticsAdStep::Show || ad.kind == AnalyticsAdKind::Banner) return;

        // One show can send two events: a tenth ad that is also the tenth rewarded one gives
        // AdImpression_All_10 and AdImpression_RewardedVideo_10.
        CountImpression(User::Edit().adimpressionCount, "AdImpression_All", {});
        if (ad.kind == AnalyticsAdKind::Rewarded)
            CountImpression(User::Edit().rvimpressionCount, "AdImpression_RewardedVideo", {1, 5});
        else
            CountImpression(User::Edit().isimpressionCount, "AdImpression_Interstitial", {5});
        User::Save();
    }

    void OnStage(const AnalyticsStageEvent& event) override {
        const AnalyticsV2Settings& settings = AnalyticsV2Settings::Current();
        // An empty type passes; any other must equal the key from the settings.
        const auto counts = [](const std::string& type, const std::string& key) { return type.empty() || type == key; };
        if (event.status != AnalyticsStageEvent::Failed && counts(event.stage.stageType, settings.adjustKey_Stage) &&
            counts(event.stage.worldType, settings.adjustKey_World))
            trackEvent(Format(event.status == AnalyticsStageEvent::Started ? "Level_Start_{0}" : "Level_End_{0}",
                              event.stage.stageId));
    }

    // Only a check: every price of the shop ends in 33, 66 or 99.
    void OnPayment(const AnalyticsPayment& payment) override {
        // Amounts are in cents: 499 leaves 99 and passes, 500 leaves 0 and is logged.
        const int cents = payment.amount % 100;
        if (cents != 33 && cents != 66 && cents != 99)
            Log::Error(Format("[PaymentEventHandler_Appsflyer] found invalid price. {0},  itemType: {1},  itemId: {2}",
                              payment.amount / 100.0, payment.itemType, payment.itemId));
    }

    void OnUserLevel(int userLevel) override {
        // Level 5 in stage 2 is sent as 2005. The numbers stay distinct while levels are below
        // 1000.
        trackEvent(Format("User_Level_Start_{0}", userLevel + int64_t{USER_LEVELS_PER_STAGE} * User::Stage()));
    }
};

void OnSessionStarted() {
    trackEvent("last_session_time", true,
               {{"time_second", ToText(SessionTimeTracker::GetLastSessionPlayTimeSeconds(), "F0")}});
}

}  // namespace

std::unique_ptr<IEventHandler> MakeAppsflyerHandler() { return std::make_unique<AppsflyerHandler>(); }

void AppsflyerHelper::Initialize() {
    if (SessionTimeTracker::IsInitialized()) OnSessionStarted();
    SessionTimeTracker::OnSessionStarted().Add(Runtime::Current(), OnSessionStarted);
}

void AppsflyerHelper::trackEvent(std::string_view eventName, bool allowDuplicate, const AnalyticsParams& extraParams) {
    // The key holds the whole name, number included, so "User_Level_Start_5" does not block
    // "User_Level_Start_6".
    const std::string guardKey = Format("appsflyer_event_cache_{0}", eventName);
    if (!allowDuplicate && Preferences::HasKey(guardKey)) return;

    AnalyticsParams values;
    // An empty fbid is left out here, while extraParams are added unchecked.
    AppendFilled(values, {{"fbid", User::FIREBASE_UID()},
                          {"session_playtime", ToText(SessionTimeTracker::GetElapsedTimeSeconds(), "F0")}});
    values.insert(values.end(), extraParams.begin(), extraParams.end());
    Service().Report("event", eventName, values);
    // Written after the report, so a run that ends before it can still send the name later.
    if (!allowDuplicate) Preferences::SetInt(guardKey, 1);
}

void AppsflyerHelper::trackAdRevenueEvent(const RevenuePaidInfo& info) {
    AnalyticsParams values{{"mediation", MediationOf(info)}, {"currency", "USD"},        {"revenue", info.revenue},
                           {"country", info.countryCode},    {"ad_unit", info.adUnitId}, {"ad_type", info.adFormat},
                           {"placement", info.placement}};
    AppendFilled(values, {{"fbid", User::FIREBASE_UID()}});
    Service().Report("ad_revenue", info.networkName, values);
}
