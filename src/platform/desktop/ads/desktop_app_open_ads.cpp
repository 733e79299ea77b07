#include "platform/desktop/ads/desktop_app_open_ads.h"

#include "platform/desktop/ads/ad_house.h"

namespace {

constexpr int64_t REVENUE_MICROS = 4000;

AdServiceMode Mode() { return AdHouse::Current().modes.mediation; }

}  // namespace

void DesktopAppOpenAds::Load(const std::string&) {
    AdHouse::Current().Answer(Mode(), {this, &DesktopAppOpenAds::FinishLoad});
}

void DesktopAppOpenAds::FinishLoad() {
    if (const auto error = AdHouse::LoadError(Mode())) return loadFailed.Raise(error->message);
    _isLoaded = true;
    loaded.Raise();
}

void DesktopAppOpenAds::Show() {
    const auto displayed = [this] {
        opened.Raise();
        paid.Raise(REVENUE_MICROS);
    };
    AdHouse::Current().Show(Mode(), std::exchange(_isLoaded, false),
                            {.displayed = {this, displayed},
                             .closed = {this, [this](bool) { closed.Raise(); }},
                             .failed = {this, [this](const AdError& error) { showFailed.Raise(error.message); }}});
}
