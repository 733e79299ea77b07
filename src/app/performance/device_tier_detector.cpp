/*
 * Turns the device's facts into a tier, and the tier into a quality level. The GPU name is
 * normalized and looked up in the remote table, then in the built-in lists; its score is added to
 * those for memory and processor, and the sum picks the tier. A detector does this once and keeps
 * the result. The refresh rate methods hold no state and treat 0 as an unknown rate.
 */
#include "app/performance/device_tier_detector.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "framework/extensions/collection_extensions.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "statics/remote_config/remote_config_helper.h"

namespace {

constexpr double MIN_REFRESH_RATE = 20, MAX_REFRESH_RATE = 500;
constexpr int BEST_GPU_SCORE = 5;

// Entries are searched for inside normalized names, so they must be lower case, with single spaces
// and no punctuation.
constexpr std::string_view Score5TierGpus[] = {
    "adreno 850",      "adreno 845",      "adreno a845",     "adreno 840",      "adreno 830",
    "adreno 750",      "mali g2 ultra",   "mali g1 ultra",   "immortalis g925", "immortalis g720",
    "immortalis g715", "g925 immortalis", "g720 immortalis", "g715 immortalis", "xclipse 960"};
constexpr std::string_view Score4TierGpus[] = {
    "adreno 835",      "adreno 829",  "adreno 825", "adreno 745",  "adreno 740",  "adreno 735",
    "mali g1 premium", "mali g725",   "mali g715",  "mali g710",   "mali g720",   "mali g78",
    "img dxt",         "powervr dxt", "img cxt",    "powervr cxt", "xclipse 950", "xclipse 940"};
constexpr std::string_view Score3TierGpus[] = {"adreno 732", "adreno 730", "adreno 725", "adreno 722", "adreno 720",
                                               "adreno 660", "adreno 650", "adreno 640", "adreno 642", "mali g625",
                                               "mali g615",  "mali g77",   "xclipse 920"};
constexpr std::string_view Score2TierGpus[] = {"adreno 810", "adreno 710", "adreno 630", "adreno 620",
                                               "adreno 619", "adreno 540", "adreno 512", "mali g610",
                                               "mali g68",   "mali g76",   "mali g72",   "mali g71"};
constexpr std::string_view penalizedGpus[] = {"mali g31",   "mali g51",   "mali g52",   "mali g57",   "mali t830",
                                              "mali t860",  "ge8300",     "ge8320",     "adreno 610", "adreno 612",
                                              "adreno 509", "adreno 506", "adreno 405", "adreno 308"};
// These draw on the processor, which no amount of memory or cores makes up for.
constexpr std::string_view SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "swiftshader"};

bool MatchesAny(std::span<const std::string_view> list, std::string_view name) {
    return std::ranges::any_of(list, [&](std::string_view key) { return name.find(key) != name.npos; });
}

std::optional<int> FindRemoteGpuScore(std::string_view table, std::string_view gpu) {
    for (const std::string& entry : Varnholt::Util::Pieces(table, ';')) {
        // The last colon splits the entry, so a name may contain colons itself.
        const size_t colon = entry.rfind(':');
        if (colon == entry.npos) continue;
        const std::string key = DeviceTierDetector::NormalizeGpuName(entry.substr(0, colon));
        const int score = ParseInt(entry.substr(colon + 1)).value_or(-1);
        // The first usable match wins, so a specific name must stand before a shorter one that it
        // contains. Entries with an empty name or a score outside 0 to 5 are skipped.
        if (score >= 0 && score <= BEST_GPU_SCORE && !key.empty() && gpu.find(key) != gpu.npos) return score;
    }
    return std::nullopt;
}

// Scores run from 1 to 5: 7600 MB gives 4 and 5000 MB gives 2.
int MemoryScore(int megabytes) {
    if (megabytes >= 11000) return 5;
    if (megabytes >= 7500) return 4;
    if (megabytes >= 5500) return 3;
    return megabytes >= 3500 ? 2 : 1;
}

int BuiltInGpuScore(std::string_view gpu, int memoryScore, int processorCount) {
    // The lists must be tried from the best down, as short names occur inside longer ones: "mali
    // g720" also contains "mali g72", which would score 2 instead of 4.
    if (MatchesAny(Score5TierGpus, gpu)) return 5;
    if (MatchesAny(Score4TierGpus, gpu)) return 4;
    if (MatchesAny(Score3TierGpus, gpu)) return 3;
    if (MatchesAny(Score2TierGpus, gpu)) return 2;
    // Listed here is worse than unknown, which gets at least 1.
    if (MatchesAny(penalizedGpus, gpu)) return 0;
    // An unknown GPU is judged by the company it keeps.
    return memoryScore < 4 || processorCount <= 6 ? 1 : memoryScore - 2;
}

int ProcessorScore(int count, int megahertz) {
    if (count < 6) return 2;
    // Only eight cores or more can reach 8; six or seven stop at 6 however fast they run.
    if (count > 7 && megahertz >= 2800) return 8;
    if (megahertz >= 2400) return 6;
    return megahertz >= 2000 ? 4 : 2;
}

}  // namespace

void DeviceTierDetector::TierDetect() {
    // Later calls leave the level alone, so they don't undo the steps that AutoFrameRate has made
    // since.
    if (_tier != DeviceTier::Unknown) return;
    _tier = EstimateDeviceTier(Platform::Current().device->Facts(), RemoteConfigHelper::Get(REMOTE_GPU_TIER_KEY));
    Quality::SetLevel(GetRecommendedQualityLevel(_tier));
}

DeviceTier DeviceTierDetector::EstimateDeviceTier(const DeviceFacts& device, std::string_view remoteGpuTable) {
    const std::string gpuName = NormalizeGpuName(device.gpuName);
    const std::optional<int> remoteScore = FindRemoteGpuScore(remoteGpuTable, gpuName);
    // A score from the remote table overrides this verdict as well.
    if (!remoteScore && MatchesAny(SOFTWARE_RENDERERS, gpuName)) return DeviceTier::Low;

    const int memory = MemoryScore(device.memoryMegabytes);
    const int gpu = remoteScore.value_or(BuiltInGpuScore(gpuName, memory, device.processorCount));
    // The mean of GPU and memory is a floor for both processor parts, so a modest processor pulls
    // a strong device down less.
    const int balance = (gpu + memory) / 2;
    const int processor = ProcessorScore(device.processorCount, device.processorMegahertz);
    const int frequency = std::clamp(device.processorMegahertz / 500, 1, 6);
    // Memory 4, GPU 4 and eight cores at 2800 MHz give 4 + 4 + 5 + 8 = 21, which is OldHigh by one
    // point.
    const int total = memory + gpu + std::max(frequency, balance) + std::max(processor, balance);

    if (total > 21) return DeviceTier::NewHigh;
    if (total > 18) return DeviceTier::OldHigh;
    // Reached only with 18 or less. A weak GPU raises the bar for Mid: memory 2, GPU 0 and eight
    // cores at 2400 MHz make 2 + 0 + 4 + 6 = 12, still Low.
    return memory == 1 || total < 11 || (gpu <= 1 && total <= 12) ? DeviceTier::Low : DeviceTier::Mid;
}

// "Adreno (TM) 640" becomes "adreno 640". The marks go first, or their letters would stay behind
// as a word of their own.
std::string DeviceTierDetector::NormalizeGpuName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string_view mark : {"(tm)", "(r)"}) {
        for (size_t at; (at = lower.find(mark)) != lower.npos;) lower.replace(at, mark.size(), " ");
    }
    std::string words;
    for (const unsigned char c : lower) {
        if (std::isalnum(c)) {
            words += static_cast<char>(c);
        } else if (!words.ends_with(' ')) {
            words += ' ';
        }
    }
    return std::string(Trimmed(words));
}

int DeviceTierDetector::GetRecommendedQualityLevel(DeviceTier tier) {
    // The enumerator's number is the quality level, so reordering DeviceTier would change the
    // levels. Unknown is treated as Mid.
    return ToInt(tier == DeviceTier::Unknown ? DeviceTier::Mid : tier);
}

bool DeviceTierDetector::IsPlausibleRefreshRate(double refreshRate) {
    return refreshRate >= MIN_REFRESH_RATE && refreshRate <= MAX_REFRESH_RATE;
}

double DeviceTierDetector::GetScreenRefreshRate() {
    return IsPlausibleRefreshRate(Screen::RefreshRate()) ? Screen::RefreshRate() : 0;
}

bool DeviceTierDetector::IsRefreshRateDivisor(int frameRate, double refreshRate) {
    if (frameRate < 1) return false;
    const int refreshes = RoundToInt(refreshRate / frameRate);
    // At 144 Hz, 60 rounds to 2 refreshes, which makes 72 and fails; 48 makes exactly 3. The
    // tolerance lets 60 pass on a 59.94 Hz screen, and a rate of 0 ends at the first test, before
    // the division.
    return refreshes > 0 && std::abs(refreshRate / refreshes - frameRate) <= REFRESH_DIVISOR_TOLERANCE_FPS;
}

int DeviceTierDetector::GetHighestRefreshRateDivisor(int maximumFrameRate, double refreshRate) {
    // Counts down to the first fit: at most 60 on 144 Hz gives 48. With an unknown rate the loop
    // doesn't run and the fallback caps the result.
    for (int frameRate = std::min(maximumFrameRate, RoundToInt(refreshRate)); frameRate >= 1; --frameRate) {
        if (IsRefreshRateDivisor(frameRate, refreshRate)) return frameRate;
    }
    return std::min(maximumFrameRate, FALLBACK_MAX_FRAME_RATE);
}

int DeviceTierDetector::GetRecommendedFrameRate(DeviceTier tier, int lowFrameRate, int midFrameRate, int highFrameRate,
                                                double refreshRate) {
    // The low rate is returned as given, without fitting it to the screen.
    if (tier == DeviceTier::Low) return lowFrameRate;
    const bool isHigh = tier == DeviceTier::OldHigh || tier == DeviceTier::NewHigh;
    return GetHighestRefreshRateDivisor(isHigh ? highFrameRate : midFrameRate, refreshRate);
}
