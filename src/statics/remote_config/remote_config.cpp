/*
 * Looks up a switch's row by key and converts its text on request. The typed reads all go through
 * RemoteConfigAsString, so a missing row turns into an empty text there, and a failed number parse
 * falls back to 0. Nothing is kept between calls.
 */
#include "statics/remote_config/remote_config.h"

#include "engine/core/format.h"
#include "framework/values/time_util.h"
#include "statics/store/data_base.h"

std::optional<std::string> RemoteConfigExtension::GetRemoteConfigValue(std::string_view key) {
    // The optional keeps a missing row apart from a row whose value is empty; RemoteConfigAsString
    // gives up that difference.
    const auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? std::optional(row->value) : std::nullopt;
}

namespace Statics::ExtensionMethod {

std::string RemoteConfigAsString(std::string_view key) {
    return RemoteConfigExtension::GetRemoteConfigValue(key).value_or("");
}
int RemoteConfigAsInt(std::string_view key) { return ParseInt(RemoteConfigAsString(key)).value_or(0); }
int64_t RemoteConfigAsLong(std::string_view key) { return ParseInt64(RemoteConfigAsString(key)).value_or(0); }
float RemoteConfigAsFloat(std::string_view key) { return ParseFloat(RemoteConfigAsString(key)).value_or(0); }
double RemoteConfigAsDouble(std::string_view key) { return ParseDouble(RemoteConfigAsString(key)).value_or(0); }
DateTime RemoteConfigAsDateTime(std::string_view key) { return TimeUtil::ParseDateTime(RemoteConfigAsString(key)); }

}  // namespace Statics::ExtensionMethod
