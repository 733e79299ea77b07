/*
 * Keeps the state of the store that belongs to no single table: the flag that it is filled, and
 * the remote values without a row. The functions share one State through PerRun.
 */
#include "statics/store/data_base.h"

#include <map>

namespace Statics::DataBase {
namespace {

struct State {
    bool initialized = false;
    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> remoteConfigCache;
};

}  // namespace

bool Initialized() { return PerRun<State>().initialized; }

void SetInitialized() { PerRun<State>().initialized = true; }

void AddRemoteConfig(std::string_view key, std::string_view value) {
    // A repeated key takes the newer value.
    if (!key.empty()) PerRun<State>().remoteConfigCache[std::string(key)] = value;
}

bool ContainsRemoteConfigKey(std::string_view key) { return PerRun<State>().remoteConfigCache.contains(key); }

std::optional<std::string> GetRemoteConfigValue(std::string_view key) {
    const auto& cache = PerRun<State>().remoteConfigCache;
    const auto entry = cache.find(key);
    return entry == cache.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace Statics::DataBase
