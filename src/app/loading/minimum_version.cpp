/*
 * Decides from remote configuration whether this version must or may be updated, and where to.
 * Check returns a default result, which asks for nothing, unless a minimum and a store address are
 * set, the app is older and the device is not exempt.
 */
#include "app/loading/minimum_version.h"

#include "app/update/app_update_notify_manager.h"
#include "engine/core/format.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "statics/remote_config/remote_config.h"

using Statics::ExtensionMethod::RemoteConfigAsString;

namespace {

// An empty value and "0" both count as no demand.
bool IsSet(std::string_view value) { return !value.empty() && value != "0"; }

}  // namespace

MinimumVersion MinimumVersion::Check() {
    const std::string minimum = RemoteConfigAsString("AO_MV");
    std::string url = RemoteConfigAsString("USPATH_A");
    if (!IsSet(minimum) || !IsSet(url) || !IsOlder(AppInfo::VERSION, minimum)) return {};
    if (AppUpdateNotifyManager::IsIBID(Platform::Current().device->Facts().uniqueId)) return {};
    // isForced matters just together with asksForUpdate; the early returns leave both false.
    return {.asksForUpdate = true, .isForced = RemoteConfigAsString("MVF_ON") == "1", .storeUrl = std::move(url)};
}

bool MinimumVersion::IsOlder(std::string_view current, std::string_view minimum) {
    for (int position = 0;; ++position) {
        const size_t currentEnd = current.find('.'), minimumEnd = minimum.find('.');
        const int have = ParseInt(current.substr(0, currentEnd)).value_or(0);
        const int need = ParseInt(minimum.substr(0, minimumEnd)).value_or(0);
        Log::Info(Format("[VRN-MV] i: {0},  m: {1},  c: {2}", position, need, have));
        // The first difference decides: 1.9 against 1.10 gives 9 < 10, so it is older, where
        // comparing text would say otherwise. When either side ends, its last part decides: 1.2 is
        // not older than 1.2.5.
        if (have != need || currentEnd == current.npos || minimumEnd == minimum.npos) return have < need;
        current.remove_prefix(currentEnd + 1);
        minimum.remove_prefix(minimumEnd + 1);
    }
}
