/*
 * Drives the banner and the medium rectangle through the mediation's view calls and load events.
 * The banner goes from Load through an optional bid to Create, and is revealed once it is both
 * created and wanted; its flags let Load and Show come before Connect. The rectangle is created
 * once in Connect and afterwards just shown or hidden. Both depend on their ad unit id being set
 * in the build settings.
 */
#include "services/ads/mediation/mediation_views.h"

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ad_timers.h"
#include "services/ads/mediation/mediation_unit.h"

namespace {

constexpr float BANNER_RETRY_SECONDS = 30;

const std::string& BannerAdUnitId() { return BuildSetting::BANNER_AD_ID(); }
const std::string& MRECAdUnitId() { return BuildSetting::MREC_AD_ID(); }

// The two enumerations list the same places in the same order.
AdViewPosition ViewPositionOf(AdManager::BannerPosiiton position) {
    // A value outside the enumeration falls back to the bottom centre instead of being cast.
    return IsDefined(position) ? AdViewPosition(ToInt(position)) : AdViewPosition::BottomCenter;
}

}  // namespace

void MediationBanner::Connect() {
    AdMediation::Events& events = Mediation().On(MediationFormat::Banner);
    events.loaded.Add(this, &MediationBanner::OnLoaded);
    events.loadFailed.Add(this, &MediationBanner::OnLoadFailed);
    events.clicked.Add(this, [](const AdInfo& ad) { AnalyticsSender::AdsBannerEvent().Click(ad.adUnitId); });
    _isConnected = true;
    // A Load made before the mediation was ready left this flag set and is carried out now.
    if (_bannerProcLoading) BidAndCreate();
}

void MediationBanner::Load(AdManager::BannerPosiiton position, std::optional<float> width) {
    if (BannerAdUnitId().empty())
        return Log::Info("[ApplovinAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
    if (_bannerLoaded || _bannerProcLoading)
        return Log::Info("[ApplovinAdapter.LoadBanner] BEGIN. already loaded banner.");
    _bannerPosition = position;
    _bannerWidth = width;
    _bannerProcLoading = true;
    if (_isConnected) BidAndCreate();
}

void MediationBanner::Show() {
    Log::Info(
        Format("[VRN.ApplovinAdapter.ShowBanner] {0}", _bannerLoaded ? "is loaded banner" : "is not loaded banner"));
    // Set before the branch, so that a banner still being created is revealed by Create or
    // OnLoaded when it is ready.
    _bannerShow = true;
    _bannerLoaded ? Reveal() : Load(_bannerPosition, _bannerWidth);
}

void MediationBanner::Hide() {
    // _bannerProcLoading is left alone: a creation under way still finishes, but stays unrevealed
    // unless Show is called again.
    _bannerLoaded = _bannerShow = false;
    _retry.Stop();
    Mediation().SetViewShown(BannerAdUnitId(), false);
}

void MediationBanner::BidAndCreate() {
    if (!TakesBids(MediationFormat::Banner)) return Create();
    // Both outcomes lead to Create, so a failed bid does not cost the banner.
    RequestBid(MediationFormat::Banner, BannerAdUnitId(), {this, [this](const AdError*) { Create(); }});
}

void MediationBanner::Create() {
    _bannerProcLoading = false;
    // The flag is set as soon as the view is created, before an ad has arrived. If OnLoaded set it
    // while the bid was pending, no further view is created.
    if (std::exchange(_bannerLoaded, true)) return;
    const AdViewPosition position = ViewPositionOf(_bannerPosition);
    Log::Info(Format("[ApplovinAdapter.CreateMaxBanner] PROC. banner pos: {0}", position));
    Mediation().CreateView(MediationFormat::Banner, BannerAdUnitId(), position, _bannerWidth);
    if (_bannerShow) Reveal();
}

void MediationBanner::Reveal() {
    Mediation().SetViewBackground(BannerAdUnitId(), Color::BLACK);
    Mediation().SetViewShown(BannerAdUnitId(), true);
}

void MediationBanner::OnLoaded(const AdInfo& ad) {
    AdReports::WaterfallLatency("BN", ad);
    // Restores the flag after an earlier failure cleared it. After Hide it is set without
    // revealing anything, and the next Show then reveals the view directly.
    _bannerLoaded = true;
    if (!_bannerShow) return;
    AnalyticsSender::AdsBannerEvent().Show(BannerAdUnitId());
    Reveal();
}

void MediationBanner::OnLoadFailed(const std::string&, const AdError& error) {
    _bannerLoaded = false;
    Log::Info(Format("[VRN.ApplovinAdapter] Banner failed to load. {0}: {1}", error.codeName, error.message));
    // A hidden banner is not retried, and a retry already scheduled is kept, so repeated failures
    // do not pile up timers.
    if (!_bannerShow || _retry) return;
    _retry = AdTimers::After(BANNER_RETRY_SECONDS, {this, [this] { Load(_bannerPosition, _bannerWidth); }});
}

void MediationRectangle::Connect() {
    // Without an id no handler is added, IsReady stays false, and SetShown stops at its first
    // check.
    if (MRECAdUnitId().empty()) return _log.GetFuncPrinter("InitMREC").Stop("MREC Uint id is null or empty.");
    AdMediation::Events& events = Mediation().On(MediationFormat::MRec);
    events.loaded.Add(this, [this](const AdInfo&) { _isLoadedMREC = true; });
    events.loadFailed.Add(this, [this](const std::string& id, const AdError& error) {
        _log.Log("OnMRECLoadFailed",
                 Format("adUnitId: {0},  errorCode: {1},  errorMsg: {2}", id, error.code, error.message));
        Mediation().Load(MediationFormat::MRec, id);
    });
    Mediation().CreateView(MediationFormat::MRec, MRECAdUnitId(), AdViewPosition::BottomCenter, {});
}

void MediationRectangle::SetShown(bool shown) {
    const FuncLogPrinter log = _log.GetFuncPrinter(shown ? "ShowMREC" : "HideMREC");
    if (!IsReady()) return log.Stop("is not ready.");
    // The exchange stores the new state and compares the old one: false to true goes on to the
    // view, true to true stops. The readiness check comes first so that a refused call leaves the
    // state unchanged.
    if (std::exchange(_isShowingMREC, shown) == shown) return log.Stop(shown ? "Already showing." : "is not showing");
    Mediation().SetViewShown(MRECAdUnitId(), shown);
}
