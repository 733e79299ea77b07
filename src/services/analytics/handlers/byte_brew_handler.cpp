/*
 * Translates events into reports for the in-game analytics service. Finished ad views and stage
 * results have report kinds of their own, "ad" and "progression"; the rest goes out as "event"
 * through SendAsText, which turns the values into texts. That method fills one list kept in the
 * handler, so each event overwrites the one before it. User properties go along with rewarded ads
 * and custom events only.
 */
#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "platform/platform.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/handlers/event_handler.h"
#include "services/analytics/params_in_place.h"

namespace {

AnalyticsService& Service() { return *Platform::Current().analytics->inGame; }

// Revenue is looked at before an error, so an ad with both is described by its revenue. The
// subject is named "unit_id" for revenue and clicks, and "placement" otherwise.
AnalyticsParams AdDetails(const AnalyticsAdEvent& ad) {
    if (const RevenuePaidInfo* info = ad.revenue)
        return {{"unit_id", ad.subject},
                {"placement", info->placement},
                {"network_name", info->networkName},
                {"network_placement", info->networkPlacement},
                {"revenue", info->revenue}};
    if (const ErrorInfo* error = ad.error)
        return {{"placement", ad.subject},
                {"error_type", EnumName(error->errorFromType)},
                {"error_code", error->errorCode},
                {"error_str", error->errorStr}};
    return {{ad.step == AnalyticsAdStep::Click ? "unit_id" : "placement", ad.subject}};
}

class ByteBrewHandler final : public IEventHandler {
public:
    void OnAd(const AnalyticsAdEvent& ad) override {
        // By AnalyticsAdKind.
        constexpr std::string_view EVENTS[] = {"ad_op", "ad_is", "ad_rv", "ad_bn"};
        // Has to come before the lookup in EVENTS, which has no entry for native ads.
        if (ad.kind == AnalyticsAdKind::Native) return;
        const bool isRewarded = ad.kind == AnalyticsAdKind::Rewarded;
        // A rewarded ad counts once it is completed, the others when shown; an app-open ad is
        // reported as "interstitial" here. The detailed event below is sent as well, for every
        // step.
        if (ad.kind != AnalyticsAdKind::Banner &&
            ad.step == (isRewarded ? AnalyticsAdStep::Complete : AnalyticsAdStep::Show))
            Service().Report("ad", isRewarded ? "rewarded" : "interstitial", {{"placement", ad.subject}});

        AnalyticsParams params = AdDetails(ad);
        params.insert(params.begin(), {"action", EnumName(ad.step)});
        SendAsText(EVENTS[ToInt(ad.kind)], std::move(params),
                   isRewarded ? AnalyticsSender::UserProperties() : AnalyticsParams());
    }

    void OnStage(const AnalyticsStageEvent& event) override {
        constexpr std::string_view STATUS[] = {"started", "completed", "failed"};
        // WorldLabel is empty without a world id, so the environment then becomes the prefix with
        // "_0". A type or an id of its own makes it, for example, "desert_2".
        const std::string world =
            event.stage.worldId ? WorldLabel(event.stage) : AnalyticsV2Settings::Current().prefix_World + "_0";
        AnalyticsParams params{{"status", STATUS[event.status]}, {"environment", world}};
        if (event.status == AnalyticsStageEvent::Completed) params.emplace_back("value", ToText(event.score));
        Service().Report("progression", StageLabel(event.stage), params);
    }

    void OnResource(const AnalyticsResourceEvent& event) override {
        SendAsText(event.isSource ? "Source" : "Sink", {{"currency", event.currency},
                                                        {"amount", event.amount},
                                                        {"placement", event.placement},
                                                        {"itemId", event.itemId}});
    }

    void OnFunnel(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override {
        SendAsText(Format("{0}_{1}_{2}", category, eventLog, action), {});
    }

    void OnCustom(std::string_view eventName, const AnalyticsParams& params) override {
        // The event's own parameters come second, so they win over a user property of the same
        // name.
        SendAsText(eventName, AnalyticsSender::UserProperties(), params);
    }

    // The path {"shop", "offer", "open"} is sent as event "shop" with category_main "shop",
    // category_sub_1 "offer" and event_name "open". The path must have one to four entries: with
    // none, the first at() throws, and with five, CATEGORIES.at(3) does.
    void OnDesign(const std::vector<std::string>& path, std::optional<float> value) override {
        constexpr std::array CATEGORIES{"category_main", "category_sub_1", "category_sub_2"};
        const std::string& eventName = path.at(path.size() - 1);
        // Counted by the last entry alone, so paths that end alike share a counter. The number
        // sent is that of earlier calls, 0 the first time.
        const int earlierCalls = Preferences::GetInt("deh_bb_" + eventName);
        Preferences::SetInt("deh_bb_" + eventName, SaturatingAdd(earlierCalls, 1));

        AnalyticsParams params{{"call_cnt", earlierCalls}};
        for (size_t i = 0; i + 1 < path.size(); ++i) params.emplace_back(CATEGORIES.at(i), path[i]);
        params.emplace_back("event_name", eventName);
        if (value) params.emplace_back("event_value", ToText(*value));
        SendAsText(path.front(), std::move(params));
    }

private:
    // The service takes only texts. Of two parameters with one name, the later holds.
    void SendAsText(std::string_view eventName, const AnalyticsParams& params, const AnalyticsParams& more = {}) {
        {
            // The inner block ends the writer before Report reads the list. If the last event had
            // six parameters and this one has two, the four old ones are cut off only then.
            ParamsInPlace texts(_texts);
            for (const AnalyticsParams* list : {&params, &more})
                for (const AnalyticsParam& param : *list) texts.AddAsText(param);
        }
        Service().Report("event", eventName, _texts);
    }

    // The latest event's parameters, kept for the next: one comes with every pickup of money.
    AnalyticsParams _texts;
};

}  // namespace

std::unique_ptr<IEventHandler> MakeByteBrewHandler() { return std::make_unique<ByteBrewHandler>(); }
