/*
 * Reads a switch through a cache that Set can also write to. Get and the typed reads share Read,
 * which picks between the cache and a fresh Fetch, and they apply the caller's default only
 * afterwards. The cache therefore holds raw texts, and two callers may use different defaults for
 * one key.
 */
#include "statics/remote_config/remote_config_helper.h"

#include <map>

#include "app/app.h"
#include "engine/core/format.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"

namespace RemoteConfigHelper {
namespace {

struct Cache : Object {
    Cache() {
        // Clearing drops the values written by Set along with those that were read.
        App::OnChangedRemoteConfig().Add(this, [this] { values.clear(); });
    }

    std::map<std::string, std::string, std::less<>> values;
};

std::string Fetch(std::string_view key) {
    const std::string value = Statics::ExtensionMethod::RemoteConfigAsString(key);
    // A row with an empty value counts as no row, so the fetched value gets its chance.
    return value.empty() ? Statics::DataBase::GetRemoteConfigValue(key).value_or("") : value;
}

std::string Read(std::string_view key) {
    if (!App::IsInitialized()) return Fetch(key);
    auto& cached = PerRun<Cache>().values;
    if (const auto entry = cached.find(key); entry != cached.end()) return entry->second;
    std::string value = Fetch(key);
    // Until the fetch is done the value is returned but not kept; otherwise a shipped default
    // would stay cached after the real value came.
    if (App::IsDoneFirebaseRemoteConfig()) cached.emplace(key, value);
    return value;
}

}  // namespace

std::string Get(std::string_view key, std::string_view defaultValue) {
    const std::string value = Read(key);
    return value.empty() ? std::string(defaultValue) : value;
}

int GetToInt(std::string_view key, int defaultValue) { return ParseInt(Read(key)).value_or(defaultValue); }
int64_t GetToLong(std::string_view key, int64_t defaultValue) { return ParseInt64(Read(key)).value_or(defaultValue); }
float GetToFloat(std::string_view key, float defaultValue) { return ParseFloat(Read(key)).value_or(defaultValue); }
double GetToDouble(std::string_view key, double defaultValue) { return ParseDouble(Read(key)).value_or(defaultValue); }

void Set(std::string_view key, std::string_view value) { PerRun<Cache>().values[std::string(key)] = value; }
void SetFromInt(std::string_view key, int value) { Set(key, ToText(value)); }
void SetFromFloat(std::string_view key, float value) { Set(key, ToText(value)); }
void SetFromDouble(std::string_view key, double value) { Set(key, ToText(value)); }

}  // namespace RemoteConfigHelper
