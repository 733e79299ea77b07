#pragma once

#include <memory>

#include "services/analytics/analytics_events.h"

// Turns events into the names and parameters of one outside service. It overrides the kinds that the service takes.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;

    virtual void OnAd(const AnalyticsAdEvent&) {}
    virtual void OnStage(const AnalyticsStageEvent&) {}
    virtual void OnResource(const AnalyticsResourceEvent&) {}
    virtual void OnFunnel(EFunnelCategory, EFunnelAction, std::string_view /*eventLog*/) {}
    virtual void OnCustom(std::string_view /*eventName*/, const AnalyticsParams&) {}
    virtual void OnDesign(const std::vector<std::string>& /*path*/, std::optional<float> /*value*/) {}
    virtual void OnPayment(const AnalyticsPayment&) {}
    virtual void OnUserLevel(int /*userLevel*/) {}
};

// Game analytics, cloud analytics, attribution, the first stages' funnel, and in-game analytics.
std::unique_ptr<IEventHandler> MakeGameAnalyticsHandler();
std::unique_ptr<IEventHandler> MakeFirebaseHandler();
std::unique_ptr<IEventHandler> MakeAppsflyerHandler();
std::unique_ptr<IEventHandler> MakeStageFunnelHandler();
std::unique_ptr<IEventHandler> MakeByteBrewHandler();

// "stage_3" and "world_1", with the id in a Format style such as "000". Without a world, the latter is empty.
std::string StageLabel(const AnalyticsStage& stage, std::string_view style = {});
std::string WorldLabel(const AnalyticsStage& stage, std::string_view style = {});

// Whether the value is not an empty text, and adds the parameters for which it is not.
bool IsFilled(const AnalyticsParam& param);
void AppendFilled(AnalyticsParams& to, const AnalyticsParams& params);

// The framework's trace line, for developer builds and those that keep their debug log.
void AnalyticsLog(std::string_view className, std::string_view funcName, std::string_view log);
