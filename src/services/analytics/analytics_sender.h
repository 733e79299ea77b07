// The one way to report an event: `AnalyticsSender::AdsBannerEvent().Show(id)`. Each delegator hands its kind of event
// to the handler of every service. The first use of one sets the framework up.
#pragma once

#include "services/analytics/analytics_events.h"

class AdsEventDelegator {
public:
    using Text = std::string_view;

    explicit AdsEventDelegator(AnalyticsAdKind kind) : _kind(kind) {}

    void Load(Text placement) const { Send(Step::Load, placement); }
    void Loaded(Text placement) const { Send(Step::Loaded, placement); }
    void Prompt(Text placement) const { Send(Step::Prompt, placement); }
    void Start(Text placement) const { Send(Step::Start, placement); }
    void Show(Text placement) const { Send(Step::Show, placement); }
    void Complete(Text placement) const { Send(Step::Complete, placement); }
    void FailedToLoad(Text placement, const ErrorInfo& error) const { Send(Step::FailedToLoad, placement, &error); }
    void FailedToStart(Text placement, const ErrorInfo& error) const { Send(Step::FailedToStart, placement, &error); }
    void FailedToShow(Text placement, const ErrorInfo& error) const { Send(Step::FailedToShow, placement, &error); }
    void FailedToComplete(Text placement, const ErrorInfo& error) const {
        Send(Step::FailedToComplete, placement, &error);
    }
    void Click(Text adUnitId) const { Send(Step::Click, adUnitId); }
    void RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) const {
        Send(Step::RevenuePaid, adUnitId, nullptr, &info);
    }

private:
    using Step = AnalyticsAdStep;

    void Send(Step step, Text subject, const ErrorInfo* error = nullptr,
              const RevenuePaidInfo* revenue = nullptr) const;

    AnalyticsAdKind _kind;
};

struct StageEventDelegator {
    void StartStage(const AnalyticsStage& stage) const;
    void CompleteStage(const AnalyticsStage& stage, int score) const;
    void FailStage(const AnalyticsStage& stage) const;
};

struct ResourceEventDelegator {
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) const;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) const;
};

struct FunnelEventDelegator {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) const;
};

struct CustomEventDelegator {
    // `useVrnAPI` also copies it to the makers' event log, there `immediately` or with the next batch.
    void Send(std::string_view eventName, const AnalyticsParams& params = {}, bool useVrnAPI = false,
              bool immediately = false) const;
};

struct DesignEventDelegator {
    // Up to three categories, then the event's name: `SendEvent({"Phone", "Complete"}, 3)`.
    void SendEvent(const std::vector<std::string>& path, std::optional<float> eventValue = {}) const;
};

struct PaymentEventDelegator {
    void Send(const AnalyticsPayment& payment) const;
    // Once for each completed purchase: also counts it in the user record and the makers' event log.
    void SendPurchase(ItemCategory category, const AnalyticsPayment& payment) const;
};

// No service takes these.
struct MobileNotificationEventDelegate {
    void Send(std::string_view /*action*/, std::string_view /*placement*/) const {}
};

struct UserLevelEventDelegator {
    void StartLevel(int userLevel) const;
};

namespace AnalyticsSender {

inline constexpr char ADS_SDK_NAME[] = "applovin";
// The preference that holds the version of the first start: set on it before anything is saved, and never removed.
inline constexpr std::string_view FIRST_VERSION_KEY = "C_V";

void Init();
bool IsInited();

inline AdsEventDelegator AdsAppOpen() { return AdsEventDelegator(AnalyticsAdKind::AppOpen); }
inline AdsEventDelegator AdsInterstitialEvent() { return AdsEventDelegator(AnalyticsAdKind::Interstitial); }
inline AdsEventDelegator AdsRewardedVideoEvent() { return AdsEventDelegator(AnalyticsAdKind::Rewarded); }
inline AdsEventDelegator AdsBannerEvent() { return AdsEventDelegator(AnalyticsAdKind::Banner); }
inline AdsEventDelegator NativeAdEvent() { return AdsEventDelegator(AnalyticsAdKind::Native); }
inline StageEventDelegator StageEvent() { return {}; }
inline ResourceEventDelegator ResourceEvent() { return {}; }
inline FunnelEventDelegator FunnelEvent() { return {}; }
inline CustomEventDelegator CustomEvent() { return {}; }
inline DesignEventDelegator DesignEvent() { return {}; }
inline PaymentEventDelegator PaymentEvent() { return {}; }
inline MobileNotificationEventDelegate MobileNotificationEvent() { return {}; }
inline UserLevelEventDelegator UserLevelEvent() { return {}; }

// Pauses or resumes the timer of a rewarded ad.
void OnAppPause(bool pauseStatus, std::string_view placement);

// A stored mark for an event that is sent only once.
bool IsSendedEvent(std::string_view eventName);
void SetSendedEvent(std::string_view eventName);

// Values that some services get with every event.
void AddUserProperty(AnalyticsParam property);
void RemoveUserProperty(std::string_view key);
const AnalyticsParams& UserProperties();

}  // namespace AnalyticsSender
