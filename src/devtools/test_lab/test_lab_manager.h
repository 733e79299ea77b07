#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// The settings of one performance run.
struct TestConfiguration {
    int scenarioNumber = 1;
    float testDurationMinutes = 61;
    std::string outputPath;
    float saveIntervalSeconds = 600;
    float fpsDropThreshold = 15;
    float fpsMeasurementInterval = 60;
    bool enableMemoryProfiling = true;
    bool autoExitOnComplete = false;
    bool enableDebugLogs = true;
    bool enableIntermediateSaves = true;

    static TestConfiguration CreateDefault() { return {}; }
    bool IsValid() const;
    std::string Summary() const;
};

// One upload of the run's figures. The field names are the JSON keys.
struct TestMetrics {
    int index = 0;
    bool Completed = false;
    std::string PackageName, GameVersion, DeviceId, DeviceModel, DeviceName, OperatingSystem, SystemMemorySize,
        ProcessorType;
    float AvgFps = 0;
    int DroppedFrames = 0;
    float DurationSeconds = 0, SinceStartup = 0;
    std::string AvgAllocated, GraphFps, GraphAllocatedDevice, GraphAllocatedEngine, GraphAllocatedNative, UserLevel,
        UserStage;

    std::string ToJson(int indent = -1) const;
};

// Megabytes the process uses, in three readings.
namespace MemoryProfiler {
struct Usage {
    int resident = 0, native = 0, engine = 0;
};
int ReadRssMemory();
int ReadNativeHeapAllocatedSize();
int ReadEngineMemory();
Usage GetCurrentMemoryUsage();
}  // namespace MemoryProfiler

// Uploads the figures of a run.
namespace MetricsReporter {
Routine SendMetricsToServer(TestMetrics metrics);
void SaveTestLabOutput(const std::string& outPath, const TestMetrics& metrics);
}  // namespace MetricsReporter

// Measures the frame rate and the memory for the run's length of foreground time, and uploads the figures.
class TestRunner : public Component {
public:
    static constexpr float BACKGROUND_COOLDOWN_TIME = 3;

    Routine RunPlayModeTests(TestConfiguration config);
    void OnApplicationPause(bool paused) override;
    static std::string SanitizeString(std::string_view text);

private:
    struct Counters {
        float runLength = 0, sinceStartup = 0, elapsed = 0, lastUpload = 0, meanFps = 0, intervalBase = 0, fpsSum = 0;
        int frames = 0, dropped = 0, fpsCount = 0, index = 0;
        std::vector<int> fps, resident, native, engine;
    };

    TestMetrics CreateTestMetrics(const Counters& counters, float duration, bool completed) const;
    void LogTestMetrics(const TestMetrics& metrics) const;
    bool SkipsFrame();

    TestConfiguration _config;
    bool _hasConfig = false, _isInBackground = false, _justReturnedFromBackground = false;
    double _backgroundReturnTime = 0;
};

// Plays the game unattended on a test-lab device: when the remote value TESTLAB_ENABLED and the permission endpoint
// allow it, one performance run for each launch.
class TestLabManager : public Component {
public:
    static constexpr char ALLOWED_KEY[] = "TestLab_TestingAllowed", CHECK_DATE_KEY[] = "TestLab_LastCheckDate";
    static constexpr float CHECK_TIMEOUT_SECONDS = 10;

    static TestLabManager& Instance();

    static bool IsFirebaseTestLab();
    static bool IsDisableAds();
    static void SetIsDisableAds(bool disable);
    static bool IsInitialized();
    static bool IsRunning();
    static bool IsTestingAllowedCached();
    static void SaveTestingAllowedCache(bool allowed);

    void Initialize();
    void StartTest(const TestConfiguration& config);
    void StopTest();

private:
    Routine Co_TryInitializeRemoteConfigTest();
    Routine Co_CheckTestingAllowed(std::string url, Callback<bool> callback);
};
