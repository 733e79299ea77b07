#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "services/analytics/analytics_helper.h"

// The game scene's place for analytics.
class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    void Awake() override { Singletons::analyticsManager() = this; }
};

// For a control or an animation that marks a numbered step of the tutorial funnel.
class FunnelManager : public Component {
public:
    void SendFunnel(int number) const { AnalyticsHelper::SnedFunnel(number); }
};
