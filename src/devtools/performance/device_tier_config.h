#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

// Classifies the device twice: by the ad value that its model is known for, from a model map of the remote
// configuration or the packaged one, and by a score of its memory, graphics and processor cores. It stands apart from
// the frame-rate adaptation's tier, and nothing calls it yet: its results keep their first values until Initialize.
namespace DeviceTierConfig {

NAMED_ENUM(Tier, Unknown = -1, Low = 0, Mid = 1, High = 2, Premium = 3);

inline constexpr char ECPM_REMOTE_KEY[] = "DEVICE_TIER_ECPM_DATA",
                      BANNER_INTERVAL_REMOTE_KEY[] = "DEVICE_TIER_BANNER_INTERVAL",
                      LOCAL_MAP_PATH[] = "DeviceTier/device_tier_map";
inline constexpr int BANNER_INTERVAL_DEFAULT = -1;

// What the score reads of the system. A graphics memory below 1 MB is one that was not reported.
struct Hardware {
    int memoryMegabytes = 0, graphicsMemoryMegabytes = 0, graphicsShaderLevel = 0, processorCount = 0;
    bool isIPhone = false;
};

// Flat sections of key and value texts, in their stored order; keys are compared ignoring case.
using FlatDict = std::vector<std::pair<std::string, std::string>>;

// Once; later calls return at once.
void Initialize();
// The same, with the facts given rather than the system's.
void Initialize(std::string_view deviceModel, const Hardware& hardware);

Tier CurrentEcpmTier();
Tier CurrentDeviceTier();
const std::string& DetectedDevice();
const std::string& DeviceTierReport();
bool IsInitialized();
int BannerInterval();
const FlatDict& AndroidMap();
const FlatDict& IosMap();

// Replaces the three maps by what the JSON text holds; malformed text keeps what was found before it went wrong.
void ParseJson(std::string_view json);
// By the Android map.
Tier ResolveEcpmTier(std::string_view deviceModel);
// Fills the report as it goes.
Tier ResolveDeviceTier(const Hardware& hardware);
std::string NormalizeManufacturer(std::string_view maker);

}  // namespace DeviceTierConfig
