/*
 * Turns two remotely configured lists of ad unit ids into ad units once the SDK is up, and adds
 * loading by format or id and a show across both formats to the base adapter. The base calls
 * BeforeSdkStarts, connects its event handlers, then calls OnSdkInitialized, where the units are
 * built. Shows go back to the base, which picks the unit itself. The current adapter and the
 * developer log sit in one per-run object that the static methods reach.
 */
#include "services/ads/mediation/applovin_optimizer_adapter.h"

#include "app/build_setting.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "framework/extensions/collection_extensions.h"
#include "services/ads/mediation/ad_optimizer_unit.h"
#include "statics/remote_config/remote_config.h"

using Statics::ExtensionMethod::RemoteConfigAsString;

namespace {

constexpr char DEBUGGER_SHOWN_KEY[] = "SDK_TEST";
constexpr int NOT_SET = -1, LATEST_START_ATTEMPT = 4, USUAL_MAX_ATTEMPT = 6;

struct Shared {
    Ref<ApplovinOptimizerAdapter> instance;
    std::deque<ApplovinOptimizerAdapter::LogEntry> logTextLines;
};

// A remote -1 cannot be told from a missing number, so both give the fallback.
int RemoteNumber(std::string_view key, int fallback) {
    const int value = IntValue(RemoteConfigAsString(key), NOT_SET);
    return value == NOT_SET ? fallback : value;
}

std::string RemoveWhitespaceAndNewlines(std::string input) {
    // The letter is taken as unsigned because std::isspace is undefined for negative values, which
    // a plain char may hold.
    std::erase_if(input, [](unsigned char letter) { return std::isspace(letter); });
    return input;
}

AdOptimizerConfig ConfigAt(int position, AdOptimizerConfig::AdType type, std::string unitId) {
    if (position == 0) return {type, std::move(unitId)};
    // Without remote numbers, position 2 gives StartInterval 2 and StartRetryAttempt 2, while
    // position 7 gives StartInterval 7 but StartRetryAttempt min(7, 4) = 4. The entry at position
    // 0 keeps the defaults of the config instead.
    return {
        .Type = type,
        .UnitId = std::move(unitId),
        .StartInterval = position,
        .AutoRetries = false,
        .RetryCount = RemoteNumber("AD_OPTIMIZER_RETRY_COUNT", AdOptimizerConfig::UNLIMITED),
        .StartRetryAttempt = RemoteNumber("AD_OPTIMIZER_RETRY_ATTEMPT_START", std::min(position, LATEST_START_ATTEMPT)),
        .MaxRetryAttempt = RemoteNumber("AD_OPTIMIZER_RETRY_ATTEMPT_MAX", USUAL_MAX_ATTEMPT)};
}

void HelpDevelopers() {
    Mediation().SetVerboseLogging(true);
    if (Preferences::GetInt(DEBUGGER_SHOWN_KEY) != 0) return;
    // Stored before the test lab checks, so a run in which they hold the debugger back also counts
    // as the one showing.
    Preferences::SetInt(DEBUGGER_SHOWN_KEY, 1);
    if (!TestLabManager::IsDisableAds() && !TestLabManager::IsFirebaseTestLab()) Mediation().ShowMediationDebugger();
}

}  // namespace

Ref<ApplovinOptimizerAdapter>& ApplovinOptimizerAdapter::Instance() { return PerRun<Shared>().instance; }

std::deque<ApplovinOptimizerAdapter::LogEntry>& ApplovinOptimizerAdapter::logTextLines() {
    return PerRun<Shared>().logTextLines;
}

void ApplovinOptimizerAdapter::AddLog(LogType type, std::string_view newLog) {
    if (!BuildSetting::IS_DEV) return;
    const std::string time = DateTime::Now().ToString("mm:ss");
    Log::Info(Format("[{0}][{1}]AOA:{2}", time, type, newLog));
    logTextLines().push_front({type, Format("[{0}][{1}]:{2}", time, type, newLog)});
}

OptimizerLogType ApplovinOptimizerAdapter::LogTypeOf(MediationFormat format) {
    return format == MediationFormat::Rewarded ? LogType::R : LogType::I;
}

void ApplovinOptimizerAdapter::BeforeSdkStarts() {
    Instance() = this;
    AddLog(LogType::All, Format("Init Start isdev : {0}", static_cast<bool>(BuildSetting::IS_DEV)));
    InitHeaderBidding(BuildSetting::IS_DEV);
}

void ApplovinOptimizerAdapter::OnSdkInitialized() {
    AddLog(LogType::All, "SDK initialized");
    // Rewarded ids go first: an id found in both lists becomes a rewarded unit, and on equal
    // revenue BestUnit prefers a rewarded unit to an interstitial.
    ConfigureAdOptimizer(ToStringList(RemoteConfigAsString("AD_OPTIMIZER_AOS_REWARD"), ';'),
                         FullScreenAdType::Rewarded);
    ConfigureAdOptimizer(ToStringList(RemoteConfigAsString("AD_OPTIMIZER_AOS_INTER"), ';'),
                         FullScreenAdType::Interstitial);
    if (BuildSetting::IS_DEV) HelpDevelopers();
}

void ApplovinOptimizerAdapter::ConfigureAdOptimizer(const std::vector<std::string>& adIds,
                                                    AdOptimizerConfig::AdType adType) {
    for (int position = 0; position < std::ssize(adIds); ++position) {
        const std::string id = RemoveWhitespaceAndNewlines(adIds[position]);
        // The lookup also sees units added earlier in this loop. Skipped entries still use up a
        // position: of a, a, b, the last is configured with position 2.
        if (id.empty() || UnitOf(id)) continue;
        AddLog(adType == FullScreenAdType::Rewarded ? LogType::R : LogType::I, Format("{0}, {1}", adType, id));
        AddUnit(std::make_unique<AdOptimizerUnit>(ConfigAt(position, adType, id)));
    }
}

void ApplovinOptimizerAdapter::LoadInterstitial(Text adUnitId) {
    AddLog(LogType::I, "Interstitial Load, " + (adUnitId.empty() ? "ALL" : adUnitId));
    LoadUnits(MediationFormat::Interstitial, adUnitId);
}

void ApplovinOptimizerAdapter::LoadUnits(MediationFormat format, Text adUnitId) {
    for (const auto& unit : Units()) {
        // An empty id, as the base passes when a show starts to wait, selects by format. The cast
        // below relies on ConfigureAdOptimizer adding nothing but AdOptimizerUnit.
        if (adUnitId.empty() ? unit->AdFormat() == format : unit->Id() == adUnitId)
            static_cast<AdOptimizerUnit&>(*unit).Load(false);
    }
}

void ApplovinOptimizerAdapter::ShowHighestRevenueAd(Callback<Code> callback, Text placement, bool waitUntilLoaded,
                                                    float timeOut) {
    for (const auto& unit : Units())
        Note(unit->AdFormat(),
             Format("Highest {0} Revenue Ad, {1}, {2}", unit->AdFormat(), unit->Id(), unit->Revenue()));
    const MediationUnit* best = BestUnit(std::nullopt);
    // With nothing loaded in either format this fails at once, even if waitUntilLoaded is set.
    if (!best) return callback(Code::FAIL);
    AddLog(LogType::R, Format("Highest {0} Revenue Ad, {1}", best->AdFormat(), best->Id()));
    // The pick decides just the format; the show method called next runs BestUnit again within it.
    if (best->AdFormat() == MediationFormat::Rewarded)
        return ShowRewardedVideo(callback, placement, waitUntilLoaded, timeOut);
    // An interstitial has no reward event, so one that was shown and closed is answered as
    // rewarded.
    const auto finish = [callback](bool shown) { callback(shown ? Code::REWARED : Code::FAIL); };
    ShowInterstitial({this, finish}, placement, waitUntilLoaded, timeOut);
}
