/*
 * Turns each delegator call into an event and passes it to every registered service handler
 * through FanOut. FanOut calls Init first, so the first event also registers the handlers and
 * reports the app's start. The handlers, the user properties and the init flag share one per-run
 * Sender, while marks for events sent once and the first version are kept in the preferences.
 * Purchases also update the user record.
 */
#include "services/analytics/analytics_sender.h"

#include "app/build_setting.h"
#include "app/user/user.h"
#include "engine/io/preferences.h"
#include "engine/scene/resources.h"
#include "platform/app_info.h"
#include "platform/platform.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/handlers/appsflyer_helper.h"
#include "services/analytics/handlers/event_handler.h"
#include "services/analytics/records/vrn_analytic_helper.h"

namespace {

struct Sender {
    bool isInited = false;
    // Filled once by Init. It stays empty under a foreign bundle identifier, and FanOut then has
    // nobody to call.
    std::vector<std::unique_ptr<IEventHandler>> handlers;
    AnalyticsParams userProperties;
};

// The two packs are deduced separately, so an argument may differ from the handler's parameter
// type and convert at the call. Arguments are passed as const references because each handler in
// turn gets the same values. Events hold views, references and pointers into the caller's data, so
// a handler that keeps one for later must copy what it needs.
template <class... Params, class... Args>
void FanOut(void (IEventHandler::*operation)(Params...), const Args&... args) {
    AnalyticsSender::Init();
    for (const auto& handler : PerRun<Sender>().handlers) (*handler.*operation)(args...);
}

// A build that runs under another identifier reports nothing.
void AddHandlers(std::vector<std::unique_ptr<IEventHandler>>& handlers) {
    const bool isOurs = BuildSetting::BundleId() == AppInfo::IDENTIFIER;
    AnalyticsLog("EventDelegator", "Init", (isOurs ? "OK. bundleId: " : "... bundleId: ") + BuildSetting::BundleId());
    if (!isOurs) return;
    handlers.push_back(MakeGameAnalyticsHandler());
    handlers.push_back(MakeFirebaseHandler());
    handlers.push_back(MakeAppsflyerHandler());
    // Read only during Init, so a later change of this setting has no effect in the same run.
    if (AnalyticsV2Settings::Current().useStageAutoFunnel) handlers.push_back(MakeStageFunnelHandler());
    handlers.push_back(MakeByteBrewHandler());
}

void SendFirstOpenEvent() {
    if (AnalyticsSender::IsSendedEvent("FirstOpen")) return;
    // Marked before sending, so the event goes out at most once for an installation, even if
    // sending fails.
    AnalyticsSender::SetSendedEvent("FirstOpen");
    AnalyticsLog("Sender", "SendFirstOpenEvent", "FirstOpen");
    AppsflyerHelper::trackEvent("FirstOpen");
}

// A player is new for as long as the app has the version of the first start.
void SetVersionDimension() {
    // A missing key falls back to the current version, which makes the first start count as new.
    // Starting on 1.0 stores 1.0 and reports NEW; after an update to 1.1 the stored 1.0 no longer
    // matches, so it reports OLD and the key stays as it is.
    const bool isNew = Preferences::GetString(AnalyticsSender::FIRST_VERSION_KEY, AppInfo::VERSION) == AppInfo::VERSION;
    if (isNew) Preferences::SetString(AnalyticsSender::FIRST_VERSION_KEY, AppInfo::VERSION);
    Platform::Current().analytics->game->Report("dimension", isNew ? "NEW" : "OLD");
}

}  // namespace

const AnalyticsV2Settings& AnalyticsV2Settings::Current() {
    // The constructor does the loading, so it happens once per run. If the asset is missing,
    // default settings take its place, which means Current can always return a reference and does
    // not retry the load.
    struct Loaded {
        std::shared_ptr<AnalyticsV2Settings> settings = Resources::Load<AnalyticsV2Settings>(PATH);

        Loaded() {
            if (settings) return;
            Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
            settings = std::make_shared<AnalyticsV2Settings>();
        }
    };
    return *PerRun<Loaded>().settings;
}

void AnalyticsLog(std::string_view className, std::string_view funcName, std::string_view log) {
    if (BuildSetting::IS_DEV || BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE())
        Log::Info(Format("[Varnholt.AnalyticsV2.{0}.{1}] {2}", className, funcName, log));
}

void AnalyticsSender::Init() {
    Sender& sender = PerRun<Sender>();
    // The flag is set before the setup steps, so an event sent during setup comes back here and
    // returns instead of starting the setup again.
    if (std::exchange(sender.isInited, true)) return;
    AddHandlers(sender.handlers);
    Platform::Current().analytics->game->Report("initialize", AppInfo::VERSION);
    // Must come before SendFirstOpenEvent, which tracks its event through this helper directly and
    // not through the handlers.
    AppsflyerHelper::Initialize();
    SendFirstOpenEvent();
    SetVersionDimension();
}

bool AnalyticsSender::IsInited() { return PerRun<Sender>().isInited; }

void AnalyticsSender::OnAppPause(bool pauseStatus, std::string_view placement) {
    // Goes to the game analytics service alone and, unlike the delegators, does not set the
    // framework up.
    Platform::Current().analytics->game->Report(pauseStatus ? "pause_timer" : "resume_timer", placement);
}

// The event's name is itself the preference key, so it must not match the key of any other
// preference.
bool AnalyticsSender::IsSendedEvent(std::string_view eventName) { return Preferences::GetInt(eventName) == 1; }

void AnalyticsSender::SetSendedEvent(std::string_view eventName) { Preferences::SetInt(eventName, 1); }

void AnalyticsSender::AddUserProperty(AnalyticsParam property) {
    // Removing first keeps names unique: the newest value wins and moves to the end. It must also
    // come before the move, which may empty the name.
    RemoveUserProperty(property.name);
    PerRun<Sender>().userProperties.push_back(std::move(property));
}

void AnalyticsSender::RemoveUserProperty(std::string_view key) {
    std::erase_if(PerRun<Sender>().userProperties,
                  [&](const AnalyticsParam& property) { return property.name == key; });
}

const AnalyticsParams& AnalyticsSender::UserProperties() { return PerRun<Sender>().userProperties; }

void AdsEventDelegator::Send(Step step, Text subject, const ErrorInfo* error, const RevenuePaidInfo* revenue) const {
    // A banner's Show is logged with the class "BannerEventDelegator" and the function "Show".
    AnalyticsLog(EnumName(_kind) + "EventDelegator", EnumName(step), subject);
    FanOut(&IEventHandler::OnAd, AnalyticsAdEvent{_kind, step, subject, error, revenue});
}

void StageEventDelegator::StartStage(const AnalyticsStage& stage) const {
    FanOut(&IEventHandler::OnStage, AnalyticsStageEvent{AnalyticsStageEvent::Started, stage});
}

void StageEventDelegator::CompleteStage(const AnalyticsStage& stage, int score) const {
    FanOut(&IEventHandler::OnStage, AnalyticsStageEvent{AnalyticsStageEvent::Completed, stage, score});
}

void StageEventDelegator::FailStage(const AnalyticsStage& stage) const {
    // Only a completed stage carries a score; for the others it stays 0.
    FanOut(&IEventHandler::OnStage, AnalyticsStageEvent{AnalyticsStageEvent::Failed, stage});
}

void ResourceEventDelegator::Source(std::string_view currency, int amount, std::string_view placement,
                                    std::string_view itemId) const {
    FanOut(&IEventHandler::OnResource, AnalyticsResourceEvent{true, currency, amount, placement, itemId});
}

void ResourceEventDelegator::Sink(std::string_view currency, int amount, std::string_view placement,
                                  std::string_view itemId) const {
    // A sink's amount is passed on unchanged, not negated; only `isSource` tells spending from
    // earning.
    FanOut(&IEventHandler::OnResource, AnalyticsResourceEvent{false, currency, amount, placement, itemId});
}

void FunnelEventDelegator::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                           std::string_view eventLog) const {
    FanOut(&IEventHandler::OnFunnel, category, action, eventLog);
}

void CustomEventDelegator::Send(std::string_view eventName, const AnalyticsParams& params, bool useVrnAPI,
                                bool immediately) const {
    AnalyticsLog("CustomEventDelegator", "Send", eventName);
    FanOut(&IEventHandler::OnCustom, eventName, params);
    // `immediately` matters only for this copy; the handlers have already received the event.
    if (useVrnAPI) VrnAnalyticHelper::Log(eventName, params, immediately);
}

void DesignEventDelegator::SendEvent(const std::vector<std::string>& path, std::optional<float> eventValue) const {
    FanOut(&IEventHandler::OnDesign, path, eventValue);
}

void PaymentEventDelegator::Send(const AnalyticsPayment& payment) const { FanOut(&IEventHandler::OnPayment, payment); }

void PaymentEventDelegator::SendPurchase(ItemCategory category, const AnalyticsPayment& payment) const {
    AnalyticsLog(
        "PaymentEventDelegator", "SendPurchase",
        Format("BEGIN | productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4}, cartType: {5}",
               payment.productName, payment.currency, payment.amount, payment.itemType, payment.itemId,
               payment.cartType));
    Send(payment);
    // The cast comes before the division to keep the cents: 499 gives 4.99, where integer division
    // would give 4.
    const float price = static_cast<float>(payment.amount) / 100;
    User::SetPurchaseCount(SaturatingAdd(User::PurchaseCount(), 1));
    User::SetTotalIapRev(User::TotalIapRev() + price);
    // One save after both changes stores the count and the revenue together.
    User::Save();
    // This log gets the price in whole units, 4.99, while the handlers got the amount in
    // hundredths, 499.
    VrnAnalyticHelper::Log(category, payment.itemId, price);
}

void UserLevelEventDelegator::StartLevel(int userLevel) const { FanOut(&IEventHandler::OnUserLevel, userLevel); }
