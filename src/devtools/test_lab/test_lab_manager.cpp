/*
 * Runs an unattended performance measurement and reports it. Initialize starts a routine that
 * waits for the app, reads remote switches, gets permission from a server or from the answer
 * stored that day, and hands a TestConfiguration to StartTest. That sets the running flag and
 * starts a TestRunner, whose loop gathers frame and memory figures in Counters, uploads them at
 * intervals and once more at the end, and may write the last set to a file. The flags live in
 * LabState, and the runner does not measure before isRunning is set.
 */
#include "devtools/test_lab/test_lab_manager.h"

#include <malloc.h>

#include <cmath>
#include <fstream>

#include "app/app.h"
#include "app/user/user.h"
#include "devtools/devtools_endpoints.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "statics/store/data_base.h"

namespace {

// Used both to store and to compare the date of the permission check; the two must agree or the
// stored answer never counts as today's.
constexpr char DATE_STYLE[] = "yyyy-MM-dd";
// Lower bound for a frame's time: it prevents a division by zero and caps the measured rate at
// 10000.
constexpr float MIN_FRAME_SECONDS = 0.0001f;

// isInitialized becomes true only when the remote set-up gets as far as StartTest; isRunning is
// what the runner waits for.
struct LabState {
    Ref<TestLabManager> instance;
    bool isInitialized = false, isRunning = false, isDisableAds = false;
    std::optional<bool> isTestLab;
};

LabState& State() { return PerRun<LabState>(); }

// A missing value and an empty one look alike to the callers, and for a setting both mean that the
// default stays.
std::string Remote(std::string_view key) { return Statics::DataBase::GetRemoteConfigValue(key).value_or(""); }

// Ignores case, so "TRUE" is on. Whatever is neither "1" nor "true" is off, "yes" included.
bool IsSwitchOn(std::string_view value) {
    std::string lower(value);
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "1" || lower == "true";
}

// {60, 58} becomes "60,58", and an empty list an empty string.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

float Mean(const std::vector<int>& values) {
    // The memory lists are empty when profiling is off or no sample has followed the last upload;
    // 0 avoids dividing by zero.
    if (values.empty()) return 0;
    double sum = 0;
    for (const int value : values) sum += value;
    return static_cast<float>(sum / values.size());
}

// nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives
// 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The first failure of a float, or of the scenario's integer, stops the set-up with the parse error logged.
struct Settings {
    TestConfiguration config = TestConfiguration::CreateDefault();
    bool failed = false;

    // An empty value keeps the field's default. After one failure the later calls change nothing,
    // so only the first bad number is logged.
    void Float(std::string_view key, float& field) {
        const std::string value = Remote(key);
        if (value.empty() || failed) return;
        if (const auto number = ParseFloat(value))
            field = *number;
        else
            failed = true, Log::Error(Format("[TestLab] {0} is not a number: {1}", key, value));
    }
    // Cannot fail, unlike Float: text that is not recognised as on turns the switch off.
    void Switch(std::string_view key, bool& field) const {
        if (const std::string value = Remote(key); !value.empty()) field = IsSwitchOn(value);
    }
};

}  // namespace

// Stops at the first broken rule and logs only that one. A duration of 0 passes: the runner then
// skips its loop and sends just the final figures.
bool TestConfiguration::IsValid() const {
    const auto fail = [](std::string_view warning) { return Log::Warning(warning), false; };
    if (scenarioNumber < 1) return fail("[TestConfig] 시나리오 번호는 1 이상이어야 합니다.");
    if (testDurationMinutes < 0) return fail("[TestConfig] 테스트 시간은 0 이상이어야 합니다.");
    // With 0 here the runner would upload on every measured frame; the check on the measuring
    // interval below prevents a sample on every frame likewise.
    if (saveIntervalSeconds <= 0) return fail("[TestConfig] 저장 간격은 0보다 커야 합니다.");
    if (fpsDropThreshold <= 0) return fail("[TestConfig] FPS 드롭 임계값은 0보다 커야 합니다.");
    if (fpsMeasurementInterval <= 0) return fail("[TestConfig] FPS 측정 간격은 0보다 커야 합니다.");
    return true;
}

std::string TestConfiguration::Summary() const {
    return Format("Scenario {0}, {1} min, output '{2}', save every {3} s, FPS drop below {4}, memory {5}",
                  scenarioNumber, testDurationMinutes, outputPath, saveIntervalSeconds, fpsDropThreshold,
                  enableMemoryProfiling ? "True" : "False");
}

std::string TestMetrics::ToJson(int indent) const {
    // These keys are what the receiver and the output file see, so renaming a field must not
    // change them by accident. Only "index" is in lower case.
    return JsonText(Json{{"index", index},
                         {"Completed", Completed},
                         {"PackageName", PackageName},
                         {"GameVersion", GameVersion},
                         {"DeviceId", DeviceId},
                         {"DeviceModel", DeviceModel},
                         {"DeviceName", DeviceName},
                         {"OperatingSystem", OperatingSystem},
                         {"SystemMemorySize", SystemMemorySize},
                         {"ProcessorType", ProcessorType},
                         {"AvgFps", AvgFps},
                         {"DroppedFrames", DroppedFrames},
                         {"DurationSeconds", DurationSeconds},
                         {"SinceStartup", SinceStartup},
                         {"AvgAllocated", AvgAllocated},
                         {"GraphFps", GraphFps},
                         {"GraphAllocatedDevice", GraphAllocatedDevice},
                         {"GraphAllocatedEngine", GraphAllocatedEngine},
                         {"GraphAllocatedNative", GraphAllocatedNative},
                         {"UserLevel", UserLevel},
                         {"UserStage", UserStage}},
                    indent);
}

// Gives whole megabytes, and 0 when the file cannot be opened, has no VmRSS line or holds no
// readable number.
int MemoryProfiler::ReadRssMemory() {
    constexpr char PATH[] = "/proc/self/status";
    std::ifstream status(PATH);
    if (!status) return Log::Warning(Format("[MemoryProfiler] File not found: {0}", PATH)), 0;
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmRSS:")) continue;
        // Takes the text between the six characters of "VmRSS:" and "kB": 204800 kB gives 200, and
        // the integer division drops any remainder.
        return ParseInt(line.substr(6, line.find("kB") - 6)).value_or(0) / 1024;
    }
    return 0;
}

// The desktop has no separate native heap of a runtime; all the game's memory counts as the engine's.
int MemoryProfiler::ReadNativeHeapAllocatedSize() { return 0; }

// uordblks counts the bytes in use by malloc. Dividing by a double keeps the fraction for the
// rounding: 1572864 bytes are 1.5 MB and give 2.
int MemoryProfiler::ReadEngineMemory() { return RoundHalfEven(mallinfo2().uordblks / double(1 << 20)); }

MemoryProfiler::Usage MemoryProfiler::GetCurrentMemoryUsage() {
    // The order must match the fields of Usage: resident, native, engine. All are int, so a swap
    // would still compile.
    return {ReadRssMemory(), ReadNativeHeapAllocatedSize(), ReadEngineMemory()};
}

// Takes the metrics by value, since a coroutine can outlive its caller's temporaries; the copy
// lives in its frame across the wait.
Routine MetricsReporter::SendMetricsToServer(TestMetrics metrics) {
    const std::string json = metrics.ToJson();
    const std::string& url = DevtoolsEndpoints::Current().testLabMetricsUrl;
    Log::Info("[MetricsReporter] Sending metrics to server: " + json);
    Log::Info("[MetricsReporter] URL: " + url);
    // Without an endpoint the JSON is still in the log above, and the run goes on.
    if (url.empty()) co_return Log::Info("[MetricsReporter] No metrics endpoint is set; nothing is sent");
    const HttpCall call(HttpRequest::Post(url, json, "application/json"));
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    // Success or failure is only logged and never reported back, so the runner carries on the same
    // way after either.
    if (response.Succeeded()) {
        Log::Info("[MetricsReporter] Successfully sent performance data to server.");
        Log::Info("[MetricsReporter] Server Response: " + response.body);
    } else {
        Log::Warning("[MetricsReporter] Failed to send metrics to server: " + response.error);
        Log::Warning(Format("[MetricsReporter] Response Code: {0}", response.status));
        Log::Warning("[MetricsReporter] Response Text: " + response.body);
    }
}

// The desktop's output writer is a file at the path.
void MetricsReporter::SaveTestLabOutput(const std::string& outPath, const TestMetrics& metrics) {
    if (outPath.empty()) return Log::Info("[MetricsReporter] No output path provided; skipping write");
    // Opening replaces an earlier file at the path. If it fails, the stream is in a failed state,
    // the write does nothing and the log below says False.
    std::ofstream file(outPath);
    file << metrics.ToJson(4);
    Log::Info(std::string("[MetricsReporter] TestLab output write success: ") + (file ? "True" : "False"));
}

// Replaces each listed character with one underscore, so the length stays the same: "1.2.3"
// becomes "1_2_3".
std::string TestRunner::SanitizeString(std::string_view text) {
    std::string clean(text);
    for (char& c : clean)
        if (std::string_view(". #$[]/").find(c) != std::string_view::npos) c = '_';
    return clean;
}

void TestRunner::OnApplicationPause(bool paused) {
    // Before a run there is no configuration, and pauses are then tracked without log lines.
    const bool logs = _hasConfig && _config.enableDebugLogs;
    if (paused) {
        // exchange sets the flag and returns the old value, so a repeated pause does nothing. The
        // branch below likewise acts only on a return that follows a pause.
        if (std::exchange(_isInBackground, true)) return;
        if (logs) Log::Info("[TestRunner] 앱이 백그라운드로 이동 - 데이터 수집 일시정지");
    } else if (std::exchange(_isInBackground, false)) {
        _justReturnedFromBackground = true;
        _backgroundReturnTime = Time::RealNow();
        if (logs) Log::Info(Format("[TestRunner] 앱이 포그라운드로 복귀 - {0}초간 데이터 수집 대기", 3));
    }
}

// Tells the loop whether to leave out this frame, and also ends the wait after a return. A new
// pause during that wait takes precedence, and the next return starts the full wait again.
bool TestRunner::SkipsFrame() {
    if (_isInBackground) return true;
    if (!_justReturnedFromBackground) return false;
    const double since = Time::RealNow() - _backgroundReturnTime;
    if (since < BACKGROUND_COOLDOWN_TIME) {
        // Once a second of the wait, not every frame.
        if (_config.enableDebugLogs && std::floor(since) != std::floor(since - Time::UnscaledDelta()))
            Log::Info(Format("[TestRunner] 백그라운드 복귀 후 대기 중... {0}초 남음",
                             ToText(BACKGROUND_COOLDOWN_TIME - since, "F1")));
        return true;
    }
    _justReturnedFromBackground = false;
    if (_config.enableDebugLogs) Log::Info("[TestRunner] 백그라운드 복귀 후 대기 완료 - 데이터 수집 재개");
    return false;
}

// Mixes two spans: the mean frame rate and the dropped frames cover the run so far, while the
// graphs and AvgAllocated cover only the samples since the last upload. AvgAllocated adds the
// engine and native means and leaves out the resident size: engine samples 120 and 130 with native
// 0 give "125.00 MB".
TestMetrics TestRunner::CreateTestMetrics(const Counters& c, float duration, bool completed) const {
    const DeviceFacts& facts = Platform::Current().device->Facts();
    // Designated initializers must follow the order in which TestMetrics declares its fields, so a
    // new field has to go in the same place in both.
    TestMetrics metrics{.index = c.index,
                        .Completed = completed,
                        .PackageName = SanitizeString(AppInfo::IDENTIFIER),
                        .GameVersion = SanitizeString(AppInfo::VERSION),
                        .DeviceId = SanitizeString(facts.uniqueId),
                        .DeviceModel = SanitizeString(facts.model),
                        .DeviceName = facts.name,
                        .OperatingSystem = facts.operatingSystem,
                        .SystemMemorySize = Format("{0} MB", facts.memoryMegabytes),
                        .ProcessorType = facts.processorType,
                        .AvgFps = c.meanFps,
                        .DroppedFrames = c.dropped,
                        .DurationSeconds = duration,
                        .SinceStartup = c.sinceStartup,
                        .AvgAllocated = ToText(Mean(c.engine) + Mean(c.native), "F2") + " MB",
                        .GraphFps = Joined(c.fps),
                        .GraphAllocatedDevice = Joined(c.resident),
                        .GraphAllocatedEngine = Joined(c.engine),
                        .GraphAllocatedNative = Joined(c.native),
                        .UserLevel = std::to_string(User::Level()),
                        .UserStage = std::to_string(User::Stage())};
    LogTestMetrics(metrics);
    return metrics;
}

void TestRunner::LogTestMetrics(const TestMetrics& m) const {
    if (_hasConfig && !_config.enableDebugLogs) return;
    // Without a configuration this uses the same 15 that TestConfiguration has as its default.
    const float threshold = _hasConfig ? _config.fpsDropThreshold : 15;
    for (const std::string& line :
         {"[TestRunner] Package Name: " + m.PackageName, "[TestRunner] Game Version: " + m.GameVersion,
          "[TestRunner] Device Model: " + m.DeviceModel, "[TestRunner] Device Name: " + m.DeviceName,
          "[TestRunner] Operating System: " + m.OperatingSystem, "[TestRunner] System Memory: " + m.SystemMemorySize,
          "[TestRunner] Processor Type: " + m.ProcessorType,
          Format("[TestRunner] Initial loading time: {0}", ToText(m.SinceStartup, "F2")),
          Format("[TestRunner] Average FPS: {0}", ToText(m.AvgFps, "F2")),
          Format("[TestRunner] FPS drops (below {0}FPS): {1}", threshold, m.DroppedFrames),
          "[TestRunner] Average Allocated Memory: " + m.AvgAllocated, "[TestRunner] Graph FPS: " + m.GraphFps,
          "[TestRunner] Graph Allocated Device: " + m.GraphAllocatedDevice,
          "[TestRunner] Graph Allocated Native: " + m.GraphAllocatedNative,
          "[TestRunner] Graph Allocated Engine: " + m.GraphAllocatedEngine, "[TestRunner] User Level: " + m.UserLevel,
          "[TestRunner] User Stage: " + m.UserStage})
        Log::Info(line);
}

// The configuration comes by value because the routine runs on long after StartTest has returned
// and the caller's settings are gone.
Routine TestRunner::RunPlayModeTests(TestConfiguration config) {
    if (!config.IsValid()) co_return Log::Warning("[TestRunner] 유효하지 않은 테스트 설정입니다.");
    // The member copy serves OnApplicationPause, SkipsFrame and LogTestMetrics, which cannot see
    // this routine's parameter.
    _config = config;
    _hasConfig = true;
    Counters c;
    // Minutes to seconds: the default 61 becomes 3660.
    c.runLength = config.testDurationMinutes * 60;
    if (config.enableDebugLogs) Log::Info("[TestRunner] Test started - " + config.Summary());
    co_await WaitWhile([] { return Scenes::ActiveName() == "Loader"; });
    // Taken as soon as the Loader scene is left and before the next wait, so that wait does not
    // count as loading time.
    c.sinceStartup = static_cast<float>(Time::RealNow());
    // StartTest sets the flag before it starts this routine, so there the condition already holds.
    co_await WaitUntil(TestLabManager::IsRunning);

    while (c.elapsed < c.runLength) {
        co_await NextFrame();
        // Skipped before elapsed grows: time in the background and the wait after it lengthen the
        // run rather than use it up.
        if (SkipsFrame()) continue;
        const float dt = Time::UnscaledDelta();
        const float fps = 1 / std::max(dt, MIN_FRAME_SECONDS);
        ++c.frames;
        // A running mean in which each frame weighs the same, whatever its length: after 60 and 30
        // it is 60 + (30 - 60) / 2 = 45. It needs no sum that grows through the whole run.
        c.meanFps += (fps - c.meanFps) / c.frames;
        if (fps < config.fpsDropThreshold) ++c.dropped;
        c.fpsSum += fps;
        ++c.fpsCount;
        // Tested before this frame's time is added to elapsed, so a sample falls on the frame
        // after the one that reached the interval.
        if (c.elapsed - c.intervalBase >= config.fpsMeasurementInterval) {
            if (config.enableMemoryProfiling) {
                const auto usage = MemoryProfiler::GetCurrentMemoryUsage();
                c.resident.push_back(usage.resident);
                c.native.push_back(usage.native);
                c.engine.push_back(usage.engine);
            }
            // Mean rate of the interval: a sum of 3540 over 60 frames gives 59. The count is at
            // least 1, as this frame has just been added.
            c.fps.push_back(RoundHalfEven(c.fpsSum / c.fpsCount));
            c.fpsSum = 0;
            c.fpsCount = 0;
            // Moves on by the interval instead of to elapsed, so a sample taken late at 60.01
            // still leaves the next one due at 120.
            c.intervalBase += config.fpsMeasurementInterval;
        }
        c.elapsed += dt;
        if (config.enableIntermediateSaves && c.elapsed - c.lastUpload >= config.saveIntervalSeconds) {
            // The loop waits for the request to finish. Frames that pass meanwhile are not
            // measured and do not count towards the run.
            co_await MetricsReporter::SendMetricsToServer(CreateTestMetrics(c, c.elapsed, false));
            c.lastUpload = c.elapsed;
            // index is the number of graph points sent before. With the defaults the upload at 600
            // seconds comes just before the tenth sample, so it carries nine points and the next
            // upload starts at index 9.
            c.index += static_cast<int>(c.fps.size());
            // Only the graph lists start afresh; the mean rate, the dropped frames and a partly
            // filled interval carry on.
            c.fps.clear();
            c.resident.clear();
            c.native.clear();
            c.engine.clear();
        }
    }
    // Reports the planned length rather than elapsed, which can overshoot by part of a frame. The
    // graphs hold just the samples since the last intermediate upload.
    const TestMetrics final = CreateTestMetrics(c, c.runLength, true);
    co_await MetricsReporter::SendMetricsToServer(final);
    if (!config.outputPath.empty()) MetricsReporter::SaveTestLabOutput(config.outputPath, final);
    if (config.enableDebugLogs) Log::Info("[TestRunner] Test completed successfully.");
    // Quitting comes last, after the upload has ended and the file is written.
    if (config.autoExitOnComplete) Runtime::Current().RequestQuit();
}

TestLabManager& TestLabManager::Instance() {
    Ref<TestLabManager>& instance = State().instance;
    if (!instance) {
        const Ref<GameObject> object = GameObject::Create("TestLabManager");
        // The runner is added to this same object, so it has to survive scene changes or the run
        // would end with the scene.
        DontDestroyOnLoad(object);
        instance = object->AddComponent<TestLabManager>();
    }
    return *instance;
}

// No desktop is a test-lab device: the setting that marks one exists only on the phones of a test lab.
bool TestLabManager::IsFirebaseTestLab() {
    std::optional<bool>& cached = State().isTestLab;
    if (!cached) cached = false;
    return *cached;
}

bool TestLabManager::IsDisableAds() { return State().isDisableAds; }
void TestLabManager::SetIsDisableAds(bool disable) { State().isDisableAds = disable; }
bool TestLabManager::IsInitialized() { return State().isInitialized; }
bool TestLabManager::IsRunning() { return State().isRunning; }

// Tells only whether an answer was stored on today's date, not what it was. One stored at 23:50 no
// longer counts at 00:10; an empty date means none was stored.
bool TestLabManager::IsTestingAllowedCached() {
    const std::string date = Preferences::GetString(CHECK_DATE_KEY);
    return !date.empty() && date == DateTime::Now().ToString(DATE_STYLE);
}

// Stores refusals as well as permissions, with the date that IsTestingAllowedCached compares.
void TestLabManager::SaveTestingAllowedCache(bool allowed) {
    Preferences::SetInt(ALLOWED_KEY, allowed ? 1 : 0);
    const std::string today = DateTime::Now().ToString(DATE_STYLE);
    Preferences::SetString(CHECK_DATE_KEY, today);
    Preferences::Save();
    Log::Info(Format("[TestLab] Cached testing allowed status: {0} at {1}", allowed ? "True" : "False", today));
}

void TestLabManager::Initialize() {
    if (!IsInitialized()) StartRoutine(Co_TryInitializeRemoteConfigTest());
}

Routine TestLabManager::Co_TryInitializeRemoteConfigTest() {
    // The remote values are read only after the app reports that it is initialized.
    co_await WaitUntil(App::IsInitialized);
    const std::string enabled = Remote("TESTLAB_ENABLED");
    if (enabled.empty()) co_return Log::Info("[TestLab] TestLab mode initialized - TestEnabled is null or empty");
    Log::Info("[TestLab] TestLab mode initialized - TestEnabled: " + enabled);
    if (!IsSwitchOn(enabled)) co_return;

    // A remote address takes precedence over the one from the endpoints.
    std::string url = Remote("TESTLAB_CHECK_URL");
    if (url.empty()) url = DevtoolsEndpoints::Current().testLabCheckUrl;
    bool allowed = false;
    if (IsTestingAllowedCached()) {
        allowed = Preferences::GetInt(ALLOWED_KEY) == 1;
        Log::Info(Format("[TestLab] Using cached testing allowed status: {0}", allowed ? "True" : "False"));
    } else {
        // The callback writes to a local of this routine, which is valid because the routine is
        // suspended here until the check has finished. Each path of the check calls back once.
        co_await Co_CheckTestingAllowed(url, {this, [&allowed](bool answer) { allowed = answer; }});
        // A failed request also arrives as false, so that answer too is used for the rest of the
        // day.
        SaveTestingAllowedCache(allowed);
    }
    if (!allowed)
        co_return Log::Info("[TestLab] TestLab mode - Testing not allowed by server (data collection completed)");
    Log::Info("[TestLab] TestLab mode - Testing allowed by server");

    // Starts from the defaults and replaces only what the remote values name. The output path, the
    // exit at the end and the debug log have no remote value here.
    Settings settings;
    // Text that is no number becomes 0, which IsValid refuses in StartTest, so no run begins.
    if (const std::string scenario = Remote("TESTLAB_SCENARIO_NUMBER"); !scenario.empty())
        settings.config.scenarioNumber = ParseInt(scenario).value_or(0);
    settings.Float("TESTLAB_TEST_DURATION_MINUTES", settings.config.testDurationMinutes);
    settings.Float("TESTLAB_SAVE_INTERVAL_SECONDS", settings.config.saveIntervalSeconds);
    settings.Float("TESTLAB_FPS_DROP_THRESHOLD", settings.config.fpsDropThreshold);
    settings.Float("TESTLAB_FPS_MEASUREMENT_INTERVAL", settings.config.fpsMeasurementInterval);
    settings.Switch("TESTLAB_ENABLE_MEMORY_PROFILING", settings.config.enableMemoryProfiling);
    settings.Switch("TESTLAB_ENABLE_INTERMEDIATE_SAVES", settings.config.enableIntermediateSaves);
    // A bad float ends the set-up before StartTest, and isInitialized stays false.
    if (settings.failed) co_return;
    StartTest(settings.config);
    State().isInitialized = true;
}

Routine TestLabManager::Co_CheckTestingAllowed(std::string url, Callback<bool> callback) {
    // Both values are escaped so that a character such as & cannot split the query.
    const std::string address =
        url + "?packageName=" + EscapeUrl(AppInfo::IDENTIFIER) + "&gameVersion=" + EscapeUrl(AppInfo::VERSION);
    Log::Info("[TestLab] Checking testing allowed: " + address);
    HttpRequest request = HttpRequest::Get(address);
    request.timeoutSeconds = CHECK_TIMEOUT_SECONDS;
    const HttpCall call(std::move(request));
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    if (!response.Succeeded()) {
        Log::Warning("[TestLab] Failed to check testing allowed: " + response.error);
        co_return callback(false);
    }
    Log::Info("[TestLab] Server response: " + response.body);
    const auto reply = ParseJson(response.body);
    // A reply that is not a JSON object counts as a refusal, as a failed request does.
    if (!reply || !reply->is_object()) {
        Log::Warning("[TestLab] Failed to parse server response, blocking test");
        co_return callback(false);
    }
    // Without an "allowed" member, as in {}, the answer is false. The reason is only logged and
    // decides nothing.
    const bool allowed = JsonAs<bool>(JsonMember(*reply, "allowed")).value_or(false);
    Log::Info(Format("[TestLab] Testing allowed: {0}, Reason: {1}", allowed ? "True" : "False",
                     JsonAs<std::string>(JsonMember(*reply, "reason")).value_or("")));
    callback(allowed);
}

void TestLabManager::StartTest(const TestConfiguration& config) {
    // Checked before the flag is set, so a refused configuration leaves isRunning as it was.
    if (!config.IsValid()) return Log::Warning("[TestLabManager] 유효하지 않은 테스트 설정입니다.");
    // Must be set for the routine started below to get past its wait.
    State().isRunning = true;
    Ref<TestRunner> runner = GetComponent<TestRunner>();
    // A runner left from an earlier start is used again, so the object does not collect several of
    // them.
    if (!runner) runner = gameObject->AddComponent<TestRunner>();
    runner->StartRoutine(runner->RunPlayModeTests(config));
    Log::Info("[TestLabManager] 수동 테스트 시작: " + config.Summary());
}

void TestLabManager::StopTest() {
    State().isRunning = false;
    Log::Info("[TestLabManager] 테스트 중지됨");
}
