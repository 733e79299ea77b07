#include "platform/desktop/ads/desktop_ad_exchange.h"

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "platform/desktop/ads/ad_house.h"
#include "platform/desktop/ads/ad_strip.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr int INIT_FAILED = 1001, NO_FILL = 2000, NETWORK_ERROR = 2002, NO_DISPLAY = 3003;
constexpr int64_t REVENUE_MICROS = 15'000;

AdServiceMode Mode() { return AdHouse::Current().modes.exchange; }

}  // namespace

void DesktopAdExchange::Initialize(Text, Text) {
    const auto answer = [this] {
        if (Mode() != AdServiceMode::Error) return Send({{"event", "OnSdkInitialized"}});
        Send({{"event", "OnSdkInitializeFailed"}, {"errorCode", INIT_FAILED}, {"error", "The exchange is closed."}});
    };
    AdHouse::Current().Answer(Mode(), {this, answer});
}

void DesktopAdExchange::Load(ExchangeFormat format, Text instanceId, Text) {
    AdHouse::Current().Answer(Mode(), {this, [=, this] { FinishLoad(format, instanceId); }});
}

void DesktopAdExchange::FinishLoad(ExchangeFormat format, Text instanceId) {
    if (const auto error = AdHouse::LoadError(Mode())) {
        const int code = Mode() == AdServiceMode::NoFill ? NO_FILL : NETWORK_ERROR;
        return Report(format, instanceId, "LoadFailed", code, error->message);
    }
    _loaded[instanceId] = format;
    Report(format, instanceId, "Loaded");
}

bool DesktopAdExchange::IsReady(Text instanceId) const { return _loaded.contains(instanceId); }

void DesktopAdExchange::Show(Text instanceId, Text) {
    const auto ad = _loaded.extract(instanceId);
    if (!ad) return;
    const ExchangeFormat format = ad.mapped();
    const bool isRewarded = format == ExchangeFormat::Rewarded;
    const auto report = [=, this](std::string_view what) { Report(format, instanceId, what); };
    const auto displayed = [=] {
        report("Shown");
        if (isRewarded) report("VideoStarted");
        report("RevenuePaid");
    };
    const auto closed = [=](bool watched) {
        if (isRewarded && watched) {
            report("VideoCompleted");
            report("Earned");
        }
        report("Hidden");
    };
    const auto failed = [=, this](const AdError& error) {
        Report(format, instanceId, "ShowFailed", NO_DISPLAY, error.message);
    };
    AdHouse::Current().Show(Mode(), true,
                            {.isRewarded = isRewarded,
                             .displayed = {this, displayed},
                             .clicked = {this, [=] { report("Clicked"); }},
                             .closed = {this, closed},
                             .failed = {this, failed}});
}

void DesktopAdExchange::Destroy(Text instanceId) {
    _loaded.erase(instanceId);
    if (const auto banner = _banners.extract(instanceId)) ::Destroy(banner.mapped()->gameObject);
}

void DesktopAdExchange::CreateBanner(Text instanceId, Text adUnitId, bool isMrec, int position, Text) {
    Destroy(instanceId);
    const auto place = position == 0 ? AdViewPosition::TopCenter : AdViewPosition::BottomCenter;
    const Ref<AdStrip> strip = _banners[instanceId] = AdHouse::CreateStrip(isMrec, place, {});
    strip->clicked.Add(this, [=, this] { Report(ExchangeFormat::Banner, instanceId, "Clicked"); });
    Load(ExchangeFormat::Banner, instanceId, adUnitId);
}

void DesktopAdExchange::SetBannerShown(Text instanceId, bool shown) {
    if (!IsReady(instanceId)) return;
    _banners.at(instanceId)->gameObject->SetActive(shown);
    if (shown) Report(ExchangeFormat::Banner, instanceId, "RevenuePaid");
}

void DesktopAdExchange::NotifyShowWatchdogTimeout(Text, Text adUnitId, Text adFormat, Text phase, int64_t elapsedMs) {
    _journal.Append({{"event", "show_watchdog_timeout"},
                     {"ad_unit", adUnitId},
                     {"format", adFormat},
                     {"phase", phase},
                     {"elapsed_ms", elapsedMs}});
}

void DesktopAdExchange::TrackILRD(const Impression& impression) {
    _journal.Append({{"event", "mediation_impression"},
                     {"ad_unit", impression.adUnitId},
                     {"format", impression.adFormat},
                     {"network", impression.mediationNetworkName},
                     {"mediation_ad_unit", impression.mediationAdUnit},
                     {"revenue", impression.revenue}});
}

void DesktopAdExchange::Report(ExchangeFormat format, Text instanceId, std::string_view what, int errorCode,
                               Text error) {
    Send({{"event", Format("On{0}{1}", format, what)},
          {"instanceId", instanceId},
          {"adId", "house"},
          {"creativeId", "card"},
          {"revenueMicroUsd", REVENUE_MICROS},
          {"expectedRevenueMicroUsd", REVENUE_MICROS},
          {"revenuePrecision", "exact"},
          {"countryCode", Platform::Current().device->Facts().country},
          {"errorCode", errorCode},
          {"error", error}});
}

void DesktopAdExchange::Send(const Json& event) const {
    if (_callback) _callback(JsonText(event));
}
