/*
 * Holds two handlers that report to the same game service. The first covers ads, stages,
 * resources, funnel steps, design events and payments, and picks a report kind for each; the
 * second sends only "Tutorial" design names for the early stages. Where both receive events, an
 * early stage therefore gives a "progression" and a "design" report. Names are built from parts
 * with colons between them, and neither handler keeps state from one event to the next.
 */
#include "engine/core/format.h"
#include "platform/platform.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/handlers/event_handler.h"

namespace {

AnalyticsService& Service() { return *Platform::Current().analytics->game; }

// Empty parts leave no stray colon: {"", "stage_3", "boss"} gives "stage_3:boss". If all are
// empty, so is the result.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        if (!part.empty()) joined.append(joined.empty() ? "" : ":").append(part);
    return joined;
}

// The codes are read only for errors from MaxSdk: 509 gives "no_fill" there, but "unknown" from
// any other source.
std::string_view GetAdError(const ErrorInfo& info) {
    if (info.errorFromType != EErrorFromType::MaxSdk) return "unknown";
    switch (info.errorCode) {
        case 508:
        case 510: return "internal_error";
        case 509: return "no_fill";
        case 520: return "offline";
        case 524:
        case 526: return "unable_to_precache";
        case 1022:
        case 1023:
        case 1036:
        case 1037: return "invalid_request";
        default: return "unknown";
    }
}

// Empty for a step that the service is not told of.
std::string_view AdAction(const AnalyticsAdEvent& ad) {
    const bool isRewarded = ad.kind == AnalyticsAdKind::Rewarded;
    // A rewarded ad is followed to its reward and not to a click; for the other kinds it is the
    // reverse. A banner's show is not told.
    switch (ad.step) {
        case AnalyticsAdStep::Loaded: return "loaded";
        case AnalyticsAdStep::Show: return ad.kind == AnalyticsAdKind::Banner ? "" : "show";
        case AnalyticsAdStep::Complete: return isRewarded ? "reward_received" : "";
        case AnalyticsAdStep::Click: return isRewarded ? "" : "clicked";
        // With a case of its own, this step never reaches the default, so for an ad that is not
        // rewarded it stays untold even with an error.
        case AnalyticsAdStep::FailedToComplete: return isRewarded ? "failed_show" : "";
        // Steps without a case count only if they carry an error, and then all of them as
        // "failed_show", a failed load included.
        default: return ad.error ? "failed_show" : "";
    }
}

class GameAnalyticsHandler final : public IEventHandler {
public:
    void OnAd(const AnalyticsAdEvent& ad) override {
        // Native ads go out as design names for every step, so this stands before the filter of
        // AdAction.
        if (ad.kind == AnalyticsAdKind::Native)
            return Service().Report("design", Format("NativeAd:{0}:{1}", ad.step, ad.subject));
        if (ad.kind == AnalyticsAdKind::AppOpen || AdAction(ad).empty()) return;
        AnalyticsParams params{
            {"ad_type", EnumName(ad.kind)}, {"ad_sdk_name", AnalyticsSender::ADS_SDK_NAME}, {"placement", ad.subject}};
        if (ad.error) params.emplace_back("no_ad_reason", GetAdError(*ad.error));
        Service().Report("ad", AdAction(ad), params);
    }

    void OnStage(const AnalyticsStageEvent& event) override {
        constexpr std::string_view STATUS[] = {"start", "complete", "fail"};
        AnalyticsParams params{{"status", STATUS[event.status]}};
        if (event.status == AnalyticsStageEvent::Completed) params.emplace_back("score", event.score);
        // Joined drops a missing world or state, so the name may be "world_1:stage_3" or just
        // "stage_3".
        Service().Report("progression",
                         Joined({WorldLabel(event.stage), StageLabel(event.stage), event.stage.stateName}), params);
    }

    void OnResource(const AnalyticsResourceEvent& event) override {
        Service().Report("resource", event.isSource ? "source" : "sink",
                         {{"currency", event.currency},
                          {"amount", event.amount},
                          {"item_type", event.placement},
                          {"item_id", event.itemId}});
    }

    void OnFunnel(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override {
        const std::string name = Format("{0}:{1}:{2}", category, eventLog, action);
        Log::Info("[Varnholt.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] " + name);
        Service().Report("design", name);
    }

    void OnDesign(const std::vector<std::string>& path, std::optional<float> value) override {
        // Without a value the list is empty, which keeps "no value" apart from a value of 0.
        Service().Report("design", Joined(path), value ? AnalyticsParams{{"value", *value}} : AnalyticsParams{});
    }

    void OnPayment(const AnalyticsPayment& payment) override {
        Service().Report("business", payment.itemId,
                         {{"currency", payment.currency},
                          {"amount", payment.amount},
                          {"item_type", payment.itemType},
                          {"cart_type", payment.cartType}});
    }
};

class StageFunnelHandler final : public IEventHandler {
public:
    void OnStage(const AnalyticsStageEvent& event) override {
        const AnalyticsStage& stage = event.stage;
        // The last stage itself is still included: with autoFunnelLastStage at 5, stage 5 is sent
        // and stage 6 is not. Nothing here remembers what was sent, so a stage played again is
        // reported again.
        if (event.status == AnalyticsStageEvent::Failed ||
            stage.stageId > AnalyticsV2Settings::Current().autoFunnelLastStage)
            return;
        const bool starts = event.status == AnalyticsStageEvent::Started;
        // A stage without a world counts as being in world 1. Only the start has the special name:
        // stage 1 without world, types or state gives "Tutorial:FirstOpen:Start" and then
        // "Tutorial:Level001:End".
        const bool isVeryFirst = starts && stage.stageId == 1 && stage.worldId.value_or(1) == 1;
        // Passing !starts makes the types appear in end names only: stage 3 of type "bonus" starts
        // as "Level003" and ends as "bonus003".
        Service().Report("design", Format("Tutorial:{0}:{1}", isVeryFirst ? "FirstOpen" : StepName(stage, !starts),
                                          starts ? "Start" : "End"));
    }

private:
    // Puts the world in front and the state behind: world 2, stage 3 and state "hard", without
    // types, give "World002_Level003_hard".
    static std::string StepName(const AnalyticsStage& stage, bool withTypes) {
        const auto typeOr = [&](const std::string& type, const char* plain) {
            return withTypes && !type.empty() ? type : plain;
        };
        std::string name = Format("{0}{1:000}", typeOr(stage.stageType, "Level"), stage.stageId);
        if (stage.worldId) name = Format("{0}{1:000}_{2}", typeOr(stage.worldType, "World"), *stage.worldId, name);
        return stage.stateName.empty() ? name : name + "_" + stage.stateName;
    }
};

}  // namespace

std::unique_ptr<IEventHandler> MakeGameAnalyticsHandler() { return std::make_unique<GameAnalyticsHandler>(); }

std::unique_ptr<IEventHandler> MakeStageFunnelHandler() { return std::make_unique<StageFunnelHandler>(); }
