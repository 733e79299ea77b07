/*
 * Sets the target frame rate at startup and, if the remote switch is on, runs a routine that tunes
 * the quality level. The routine first waits for a screen rate and a warm-up, then gathers frames
 * into windows of about a second. Each window is judged low, high or neither, and a long enough
 * run of one verdict moves the level by one step. Tier and target live in per-run state, so the
 * static methods work without a component. Levels are remembered for each pair of tier and refresh
 * rate.
 */
#include "app/performance/auto_frame_rate.h"

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "game/game_manager.h"
#include "services/ads/ad_memory_guard.h"
#include "statics/remote_config/remote_config_helper.h"

namespace {

constexpr char ADAPTIVE_STATE_KEY_PREFIX[] = "AFR";
constexpr char LAST_REFRESH_RATE_KEY[] = "AFR_LastRefreshRate";
constexpr float UPDATE_INTERVAL = 1;
constexpr float WARMUP_SECONDS = 10;
constexpr float REFRESH_RATE_WAIT_SECONDS = 5;
constexpr float SETTLE_SECONDS = 2;
constexpr float DOWNGRADE_COOLDOWN_SECONDS = 30;
constexpr float UPGRADE_COOLDOWN_SECONDS = 120;
// A sample is one judged window, so this takes about ten slow seconds in a row, against sixty
// smooth ones for a step up.
constexpr int REQUIRED_LOW_FPS_SAMPLES = 10;
constexpr int REQUIRED_HIGH_FPS_SAMPLES = 60;
// With a target of 60, under 51 frames a second is low and 57 or more can be high; the gap between
// them keeps the level from swinging.
constexpr float DOWNGRADE_FPS_RATIO = 0.85f;
constexpr float UPGRADE_FPS_RATIO = 0.95f;
constexpr float SLOW_FRAME_TIME_RATIO = 1.5f;
constexpr float DOWNGRADE_SLOW_FRAME_RATIO = 0.1f;
constexpr float UPGRADE_SLOW_FRAME_RATIO = 0.02f;
constexpr int MAX_QUALITY_DOWNGRADE_STEPS = 2;

struct FrameRateState {
    DeviceTierDetector deviceTierDetector;
    int targetFrameRate = AutoFrameRate::BASE_FRAME_RATE;
};

void TargetRefreshRate(double refreshRate) {
    const int frameRate = AutoFrameRate::CalcTargetFrameRate(refreshRate);
    PerRun<FrameRateState>().targetFrameRate = frameRate;
    Screen::SetTargetFrameRate(frameRate);
}

int BaselineQuality() { return DeviceTierDetector::GetRecommendedQualityLevel(AutoFrameRate::DeviceTier()); }
// Counts levels below the tier's own; a level above it counts as 0.
int QualityDowngradeSteps() { return std::max(0, BaselineQuality() - Quality::Level()); }

}  // namespace

DeviceTier AutoFrameRate::DeviceTier() {
    DeviceTierDetector& detector = PerRun<FrameRateState>().deviceTierDetector;
    detector.TierDetect();
    return detector.Tier();
}

int AutoFrameRate::CurrentTargetFrameRate() { return PerRun<FrameRateState>().targetFrameRate; }

int AutoFrameRate::CalcTargetFrameRate(double refreshRate) {
    // An unknown rate, given as 0, gets the base rate.
    if (refreshRate <= 0) return BASE_FRAME_RATE;
    const int rounded = RoundToInt(refreshRate);
    if (rounded <= BASE_FRAME_RATE) return rounded;
    if (DeviceTier() == DeviceTier::Low || DeviceTier() == DeviceTier::Mid) return BASE_FRAME_RATE;
    // Looks for the lowest rate from 60 up that divides the screen's evenly: 120 Hz gives 60, 144
    // Hz gives 72 and 90 Hz gives 90.
    for (int frameRate = BASE_FRAME_RATE; frameRate <= rounded; ++frameRate) {
        if (DeviceTierDetector::IsRefreshRateDivisor(frameRate, refreshRate)) return frameRate;
    }
    return BASE_FRAME_RATE;
}

bool AutoFrameRate::IsAdaptiveQualityEnabled() { return RemoteConfigHelper::GetToInt("AUTO_GQ") == 1; }

void AutoFrameRate::Awake() {
    Screen::SetVSync(false);
    PerRun<FrameRateState>().deviceTierDetector.TierDetect();
    AdMemoryGuard::RegisterLowMemoryHandler();
    // With the switch off this target stays, as Start then runs no routine to follow the screen.
    TargetRefreshRate(DeviceTierDetector::GetScreenRefreshRate());
}

void AutoFrameRate::Start() {
    if (IsAdaptiveQualityEnabled()) StartRoutine("FrameUpdate", FrameUpdate());
}

Routine AutoFrameRate::FrameUpdate() {
    co_await DetectRefreshRate();
    co_await WarmUp();
    for (;; co_await NextFrame()) {
        if (FollowRefreshRate()) _settleUntilTime = Time::UnscaledNow() + WARMUP_SECONDS;
        // An interruption drops the samples, so the counts stand for uninterrupted play.
        CanMeasure() ? MeasureFrame() : ClearSamples();
    }
}

Routine AutoFrameRate::DetectRefreshRate() {
    const double waitUntil = Time::UnscaledNow() + REFRESH_RATE_WAIT_SECONDS;
    while (!FollowRefreshRate() && Time::UnscaledNow() < waitUntil) co_await WaitForSecondsRealtime(UPDATE_INTERVAL);
    if (_hasDetectedRefreshRate) co_return;
    const int last = Preferences::GetInt(LAST_REFRESH_RATE_KEY);
    // The detected flag stays false here, so a real reading is still applied later, even if it
    // equals the remembered one.
    ApplyRefreshRate(DeviceTierDetector::IsPlausibleRefreshRate(last) ? last : 0);
}

Routine AutoFrameRate::WarmUp() {
    double until = Time::UnscaledNow() + WARMUP_SECONDS;
    while (Time::UnscaledNow() < until) {
        co_await WaitForSecondsRealtime(UPDATE_INTERVAL);
        // A new rate brings a new target and perhaps a new level, so the warm-up starts over.
        if (FollowRefreshRate()) until = Time::UnscaledNow() + WARMUP_SECONDS;
    }
}

bool AutoFrameRate::FollowRefreshRate() {
    const int rate = RoundToInt(DeviceTierDetector::GetScreenRefreshRate());
    // Zero means unknown and never replaces a known rate.
    if (rate == 0 || (_hasDetectedRefreshRate && rate == _activeRefreshRate)) return false;
    _hasDetectedRefreshRate = true;
    ApplyRefreshRate(rate);
    Preferences::SetInt(LAST_REFRESH_RATE_KEY, rate);
    Preferences::Save();
    return true;
}

void AutoFrameRate::ApplyRefreshRate(int refreshRate) {
    // Must be set before StateKey is called, which builds the rate into the key.
    _activeRefreshRate = refreshRate;
    TargetRefreshRate(refreshRate);
    const int remembered = Preferences::GetInt(StateKey(), -1);
    // A remembered level may lower the quality but not lift it above the tier's baseline; -1
    // stands for nothing remembered.
    Quality::SetLevel(remembered >= 0 ? std::min(remembered, BaselineQuality()) : BaselineQuality());
}

std::string AutoFrameRate::StateKey() const {
    return Format("{0}_{1}_{2}_quality", ADAPTIVE_STATE_KEY_PREFIX, ToInt(DeviceTier()), _activeRefreshRate);
}

bool AutoFrameRate::CanMeasure() const {
    const bool isLoading = Singletons::gameManager() && Game().isLoading;
    return Runtime::Current().HasFocus() && Time::Scale() > 0 && Time::UnscaledNow() >= _settleUntilTime && !isLoading;
}

void AutoFrameRate::ClearSamples() {
    _window = {};
    _lowFpsSampleCount = _highFpsSampleCount = 0;
}

void AutoFrameRate::MeasureFrame() {
    _window.elapsedTime += Time::UnscaledDelta();
    ++_window.frames;
    // At a target of 60 a frame is slow from above 25 ms, one and a half times its share.
    if (Time::UnscaledDelta() > SLOW_FRAME_TIME_RATIO / CurrentTargetFrameRate()) ++_window.slowFrames;
    if (_window.elapsedTime < UPDATE_INTERVAL) return;
    // Empties the window before judging; 50 frames in one second with 6 slow ones give an average
    // of 50 and a ratio of 0.12.
    const Window second = std::exchange(_window, {});
    JudgeSecond(second.frames / second.elapsedTime, static_cast<float>(second.slowFrames) / second.frames);
}

void AutoFrameRate::JudgeSecond(float avgFrameRate, float slowFrameRatio) {
    // On a screen of unknown rate a low average may be the screen's own limit.
    const float targetShare = _activeRefreshRate < 1 ? 1 : avgFrameRate / CurrentTargetFrameRate();
    const bool low = slowFrameRatio > DOWNGRADE_SLOW_FRAME_RATIO || targetShare < DOWNGRADE_FPS_RATIO;
    const bool high = slowFrameRatio <= UPGRADE_SLOW_FRAME_RATIO && targetShare >= UPGRADE_FPS_RATIO;
    const bool mayGoDown = Quality::Level() > Quality::LOWEST && QualityDowngradeSteps() < MAX_QUALITY_DOWNGRADE_STEPS;

    // One window that is not low starts the count again. It also stays at 0 when the level can't
    // go lower or is two steps down already.
    _lowFpsSampleCount = low && mayGoDown ? _lowFpsSampleCount + 1 : 0;
    _highFpsSampleCount = high && QualityDowngradeSteps() > 0 ? _highFpsSampleCount + 1 : 0;
    // The count goes on during the cooldown, so a step can follow as soon as that ends.
    if (_lowFpsSampleCount >= REQUIRED_LOW_FPS_SAMPLES && Time::UnscaledNow() >= _nextDowngradeTime) StepQuality(-1);
    if (_highFpsSampleCount >= REQUIRED_HIGH_FPS_SAMPLES && Time::UnscaledNow() >= _nextUpgradeTime) StepQuality(1);
}

void AutoFrameRate::StepQuality(int step) {
    Quality::SetLevel(Quality::Level() + step);
    Preferences::SetInt(StateKey(), Quality::Level());
    Preferences::Save();
    ClearSamples();
    _settleUntilTime = Time::UnscaledNow() + SETTLE_SECONDS;
    // Both waits start at a step in either direction, so a step down is followed by at least two
    // minutes without a step up.
    _nextDowngradeTime = Time::UnscaledNow() + DOWNGRADE_COOLDOWN_SECONDS;
    _nextUpgradeTime = Time::UnscaledNow() + UPGRADE_COOLDOWN_SECONDS;
}
