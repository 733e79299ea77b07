/*
 * Reports ads, stages, resources, custom events and payments to the cloud analytics service. The
 * handler's methods choose names and parameters, and their reports leave through LogEvent, which
 * checks that the cloud services are up and appends the user properties. The handler remembers the
 * stage started last, to time its end, and Preferences hold whether an ad of each kind has been
 * shown.
 */
#include "app/app.h"
#include "engine/io/preferences.h"
#include "platform/platform.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/handlers/event_handler.h"
#include "services/analytics/handlers/firebase_helper.h"
#include "services/analytics/params_in_place.h"

using FirebaseHelper::LogEvent;

namespace {

// The showAction replaces the "show" entry of AD_ACTIONS, because for app-open and interstitial
// ads a show is reported as "complete". The firstShowKey is a key in Preferences.
struct AdNames {
    std::string_view event, firstShowKey, showAction;
};

// By AnalyticsAdKind, and by AnalyticsAdStep.
constexpr AdNames AD_NAMES[] = {{"ad_openad", "av2_oaeh_if", "complete"},
                                {"ad_interstitial", "av2_ieh_if", "complete"},
                                {"ad_rewarded", "av2_reh_if", "show"},
                                {"ad_banner", "av2_beh_if", "show"},
                                {"ad_native", "av2_naeh_if", "show"}};
constexpr std::string_view AD_ACTIONS[] = {"load", "fail_load", "loaded",   "prompt",        "start", "fail_start",
                                           "show", "fail_show", "complete", "fail_complete", "click"};

class FirebaseHandler final : public IEventHandler {
public:
    void OnAd(const AnalyticsAdEvent& ad) override {
        // Revenue becomes an "ad_impression" event in place of the action event, and leaves the
        // first-show flag alone.
        if (ad.revenue) return FirebaseHelper::RevenuePaid(*ad.revenue);
        const AdNames& names = AD_NAMES[ToInt(ad.kind)];
        const bool isShow = ad.step == AnalyticsAdStep::Show;
        AnalyticsParams params{{"action", isShow ? names.showAction : AD_ACTIONS[ToInt(ad.step)]},
                               {"placement", ad.subject}};
        if (ad.error) {
            params.emplace_back("fail_platform", EnumName(ad.error->errorFromType));
            params.emplace_back("fail_code", ToText(ad.error->errorCode));
        } else {
            // True until the first show of this kind of ad, so the loads before it carry true as
            // well. An event with an error has the failure's details instead.
            params.emplace_back("is_first", Preferences::GetBool(names.firstShowKey, true));
        }
        LogEvent(names.event, std::move(params));
        // Cleared after the event is built, so that the first show itself is still sent with
        // is_first true.
        if (isShow) Preferences::SetBool(names.firstShowKey, false);
    }

    void OnStage(const AnalyticsStageEvent& event) override {
        // Stage 3 of world 1 gives labels such as "world_001" and "stage_003". Empty places stay
        // in this array, so that it can be compared as a whole, but are left out of the
        // parameters.
        const std::array<std::string, 3> place{WorldLabel(event.stage, "000"), StageLabel(event.stage, "000"),
                                               event.stage.stateName};
        AnalyticsParams params;
        AppendFilled(params, {{"world_id", place[0]}, {"stage_id", place[1]}, {"stage_state", place[2]}});
        if (event.status == AnalyticsStageEvent::Started) {
            // Place and time are set together; starting another stage, or the same one again,
            // restarts the measurement.
            _lastPlace = place;
            _startTime = DateTime::Now();
            return LogEvent("level_start", std::move(params));
        }
        const bool success = event.status == AnalyticsStageEvent::Completed;
        // Both flags are sent, each the opposite of the other, ahead of the place.
        params.insert(params.begin(), {{"success", success}, {"fail", !success}});
        // Time is given only if the stage that ends is the one started last: after a start of
        // stage 3, an end of stage 4 has no timespent. Before any start, _lastPlace holds three
        // empty texts, which match no stage, since its label has at least a "_".
        if (place == _lastPlace) params.emplace_back("timespent", (DateTime::Now() - _startTime).TotalSeconds());
        LogEvent("level_end", std::move(params));
    }

    void OnResource(const AnalyticsResourceEvent& event) override {
        LogEvent(event.isSource ? "earn_virtual_currency" : "spend_virtual_currency",
                 {{"virtual_currency_name", event.currency},
                  {"value", event.amount},
                  {"placement", event.placement},
                  {"item_name", event.itemId}});
    }

    void OnCustom(std::string_view eventName, const AnalyticsParams& params) override {
        {
            // The writer has to be gone before _filled is read, as its destructor removes what a
            // longer earlier event left behind.
            ParamsInPlace filled(_filled);
            for (const AnalyticsParam& param : params)
                if (IsFilled(param)) filled.Add(param);
        }
        LogEvent(eventName, _filled);
    }

    void OnPayment(const AnalyticsPayment& payment) override {
        LogEvent("in_app_purchase", {{"action", "in_app_purchase"},
                                     {"currency", payment.currency},
                                     {"amount", payment.amount},
                                     {"item_type", payment.itemType},
                                     {"item_id", payment.itemId},
                                     {"cart_type", payment.cartType}});
    }

private:
    // World label, stage label and state of the stage started last.
    std::array<std::string, 3> _lastPlace;
    DateTime _startTime;
    // The latest custom event's parameters.
    AnalyticsParams _filled;
};

}  // namespace

std::unique_ptr<IEventHandler> MakeFirebaseHandler() { return std::make_unique<FirebaseHandler>(); }

void FirebaseHelper::LogEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    if (!App::IsInitedFirebase()) return;
    AnalyticsService& cloud = *Platform::Current().analytics->cloud;
    const AnalyticsParams& properties = AnalyticsSender::UserProperties();
    // Without user properties the caller's list goes out as it is, with no copy.
    if (properties.empty()) return cloud.Report("event", eventName, parameters);
    // The caller's list is const, and may be the handler's own _filled, so the properties are
    // added to a copy.
    AnalyticsParams all = parameters;
    all.insert(all.end(), properties.begin(), properties.end());
    cloud.Report("event", eventName, all);
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
    // The one amount is sent under two names, value and revenue, with the currency fixed as USD.
    LogEvent("ad_impression", {{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                               {"ad_source", info.networkName},
                               {"ad_unit_name", info.adUnitId},
                               {"ad_format", info.networkPlacement},
                               {"currency", "USD"},
                               {"value", info.revenue},
                               {"revenue", info.revenue}});
}
