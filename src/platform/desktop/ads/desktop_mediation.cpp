#include "platform/desktop/ads/desktop_mediation.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "platform/desktop/ads/ad_house.h"
#include "platform/desktop/ads/ad_strip.h"
#include "platform/desktop/answer_later.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr char NETWORK[] = "House Ads";

struct FormatFacts {
    const char* name;
    double revenue;
};
// In the order of MediationFormat.
constexpr FormatFacts FORMATS[] = {{"INTER", 0.006}, {"REWARDED", 0.012}, {"BANNER", 0.0002}, {"MREC", 0.0004}};

AdServiceMode Mode() { return AdHouse::Current().modes.mediation; }

}  // namespace

void DesktopMediation::Initialize() {
    AdHouse::Current().Answer(Mode(), {this, [this] { initialized.Raise(); }});
}

std::string DesktopMediation::CountryCode() const { return Platform::Current().device->Facts().country; }

void DesktopMediation::SetExtraParameter(Text adUnitId, Text key, Text value) {
    UnitOf(adUnitId).extraParameters[key] = value;
}

void DesktopMediation::Load(MediationFormat format, Text adUnitId) {
    Unit& unit = UnitOf(adUnitId);
    unit.format = format;
    ++unit.loadRequests;
    AdHouse::Current().Answer(Mode(), {this, [this, adUnitId] { FinishLoad(adUnitId); }});
}

void DesktopMediation::FinishLoad(Text adUnitId) {
    Unit& unit = UnitOf(adUnitId);
    if (const auto error = AdHouse::LoadError(Mode())) return On(unit.format).loadFailed.Raise(adUnitId, *error);
    unit.isLoaded = true;
    On(unit.format).loaded.Raise(Describe(adUnitId));
    RefreshView(adUnitId);
}

bool DesktopMediation::IsReady(Text adUnitId) const {
    const auto found = _units.find(adUnitId);
    return found != _units.end() && found->second.isLoaded;
}

void DesktopMediation::Show(Text adUnitId, Text placement) {
    Unit& unit = UnitOf(adUnitId);
    ++unit.showRequests;
    Events& events = On(unit.format);
    const AdInfo info = Describe(adUnitId, placement);
    const bool isRewarded = unit.format == MediationFormat::Rewarded;
    const auto displayed = [&events, info] {
        events.displayed.Raise(info);
        events.revenuePaid.Raise(info);
    };
    const auto closed = [&events, info, isRewarded](bool watched) {
        if (isRewarded && watched) events.receivedReward.Raise({"reward", 1});
        events.hidden.Raise(info);
    };
    const auto failed = [&events, info](const AdError& error) { events.displayFailed.Raise(info, error); };
    AdHouse::Current().Show(Mode(), std::exchange(unit.isLoaded, false),
                            {.isRewarded = isRewarded,
                             .displayed = {this, displayed},
                             .clicked = {this, [&events, info] { events.clicked.Raise(info); }},
                             .closed = {this, closed},
                             .failed = {this, failed}});
}

void DesktopMediation::CreateView(MediationFormat format, Text adUnitId, AdViewPosition position,
                                  std::optional<float> width) {
    Unit& unit = UnitOf(adUnitId);
    if (unit.view) Destroy(unit.view->gameObject);
    unit.isLoaded = false;
    unit.view = AdHouse::CreateStrip(format == MediationFormat::MRec, position, width);
    unit.view->clicked.Add(this, [=, this] { On(format).clicked.Raise(Describe(adUnitId)); });
    Load(format, adUnitId);
}

void DesktopMediation::SetViewBackground(Text adUnitId, Color color) {
    if (const Ref<AdStrip>& view = UnitOf(adUnitId).view) view->background->color = color;
}

void DesktopMediation::SetViewShown(Text adUnitId, bool shown) {
    UnitOf(adUnitId).isShown = shown;
    RefreshView(adUnitId);
}

void DesktopMediation::RefreshView(Text adUnitId) {
    const Unit& unit = UnitOf(adUnitId);
    const bool isVisible = unit.isLoaded && unit.isShown;
    if (!unit.view || unit.view->gameObject->ActiveSelf() == isVisible) return;
    unit.view->gameObject->SetActive(isVisible);
    if (!isVisible) return;
    AnswerLater(
        {this, [this, format = unit.format, info = Describe(adUnitId)] { On(format).revenuePaid.Raise(info); }});
}

AdInfo DesktopMediation::Describe(Text adUnitId, Text placement) {
    const Unit& unit = UnitOf(adUnitId);
    const FormatFacts& format = FORMATS[ToInt(unit.format)];
    return {.adUnitId = adUnitId,
            .adFormat = format.name,
            .placement = placement,
            .networkName = NETWORK,
            .networkPlacement = "house",
            .creativeId = "card",
            .revenue = unit.revenue.value_or(format.revenue),
            .revenuePrecision = "exact",
            .waterfall = AdWaterfall{.name = "Default Waterfall",
                                     .testName = "Control",
                                     .responses = {{AdWaterfall::LoadState::Loaded, NETWORK}}}};
}

void DesktopHeaderBidding::RequestBid(const Request& request, Callback<const std::string&> onResponse,
                                      Callback<const AdError&> onError) {
    AdHouse& house = AdHouse::Current();
    house.Answer(Mode(), {house, [=] {
                              const auto error = AdHouse::LoadError(Mode());
                              error ? onError(*error) : onResponse("bid for " + request.slotId);
                          }});
}
