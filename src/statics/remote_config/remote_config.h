// The table of remote switches, and reads that look at its rows alone. Most callers want RemoteConfigHelper.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "statics/store/data.h"

namespace Statics {

// One switch: its shipped default, until start-up writes the fetched value over it.
struct RemoteConfig : Data {
    std::string value;
    COLUMNS(value);
};

// These give an empty text, 0 or the minimum date for a missing row or a value of another kind.
namespace ExtensionMethod {

std::string RemoteConfigAsString(std::string_view key);
int RemoteConfigAsInt(std::string_view key);
int64_t RemoteConfigAsLong(std::string_view key);
float RemoteConfigAsFloat(std::string_view key);
double RemoteConfigAsDouble(std::string_view key);
// Written as 2026/05/01/18/30.
DateTime RemoteConfigAsDateTime(std::string_view key);

}  // namespace ExtensionMethod
}  // namespace Statics

namespace RemoteConfigExtension {

// Nothing when the key has no row.
std::optional<std::string> GetRemoteConfigValue(std::string_view key);

}  // namespace RemoteConfigExtension
