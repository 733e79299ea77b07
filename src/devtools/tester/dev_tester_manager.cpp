/*
 * Identifies a developer's device and adds up its play time in a remote database. Init starts Run,
 * which awaits Co_Init, marks the run as initialized and calls back. Co_Init derives the
 * advertising id first, because CallWebApp puts it in its link, then asks for the display name,
 * and last starts Co_UpdatePlayTime, which goes on by itself. The routines keep their results in
 * one shared Tester record, which the public getters read. A failed request is logged and leaves
 * the record as it was.
 */
#include "devtools/tester/dev_tester_manager.h"

#include "app/app.h"
#include "app/build_setting.h"
#include "devtools/devtools_endpoints.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/io/http.h"
#include "framework/text/string_extensions.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/kit/links/safe_open_url.h"

namespace DevTesterManager {

namespace {

constexpr char UNKNOWN[] = "Unknown";

struct Tester {
    bool isInitialized = false;
    std::string adId, displayName = UNKNOWN;
};

Tester& T() { return PerRun<Tester>(); }

void Say(std::string_view function, std::string_view text) {
    Log::Info(Format("[Varnholt.DevTester.{0}] {1}", function, text));
}

const DeviceFacts& Facts() { return Platform::Current().device->Facts(); }

std::string DevicePath() { return "/devices/" + Facts().uniqueId + "/" + DotToUnderScope(AppInfo::IDENTIFIER); }

std::string DatabaseUrl(const std::string& path) { return DevtoolsEndpoints::Current().testerDatabaseUrl + path; }

// The database answers null for a path that holds nothing, so null counts as empty along with
// blank text. Surrounding whitespace is ignored, but a quoted empty string is not empty here.
bool IsEmptyAnswer(std::string_view body) {
    const size_t start = body.find_first_not_of(" \t\r\n"), end = body.find_last_not_of(" \t\r\n");
    return start == std::string_view::npos || body.substr(start, end - start + 1) == "null";
}

Routine TryLoadDisplayNameFromFirebase() {
    const HttpCall call(HttpRequest::Get(DatabaseUrl(DevicePath() + "/displayName.json")));
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    const std::string result = response.Succeeded() ? response.body : "";
    Say("TryLoadDisplayNameFromFirebase",
        Format("CALLBACK Response: {0},  result: {1}", response.Succeeded() ? "Success" : "Failure",
               response.body.empty() ? "null" : response.body));
    // A failed request takes this branch too, as result is then blank, and displayName keeps its
    // earlier value.
    if (IsEmptyAnswer(result)) {
        Say("TryLoadDisplayNameFromFirebase", "No response from Firebase. Call web app. result: " + result);
    } else {
        T().displayName = result;
        Say("TryLoadDisplayNameFromFirebase", "Loaded DisplayName from Firebase: " + result);
    }
    co_await NextFrame();
}

Routine CallWebApp() {
    const std::string& tool = DevtoolsEndpoints::Current().testerWebToolUrl;
    if (!tool.empty()) {
        const std::string url =
            tool + "?bundleId=" + AppInfo::IDENTIFIER + "&adId=" + T().adId + "&deviceId=" + Facts().uniqueId;
        Say("CallWebApp", "Call web app: " + url);
        SafeOpenURL::Open(url);
    }
    co_await NextFrame();
}

// A counter that could not be read is left alone: writing the local count over it would lose the stored total.
Routine ReadCounter(std::string path, std::string_view name, std::optional<int>& counter) {
    const HttpCall call(HttpRequest::Get(DatabaseUrl(path)));
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    if (!response.Succeeded()) {
        Log::Warning(Format("[Varnholt.DevTester] Failed to get current {0} playTime: {1}", name, response.error));
        co_return;
    }
    // Nothing stored yet is a valid answer, so counting starts at 0. An optional left empty means
    // that the read failed or the text was no number.
    if (IsEmptyAnswer(response.body)) {
        counter = 0;
        co_return;
    }
    if (const auto value = ParseInt(response.body)) {
        counter = *value;
        Say("Co_UpdatePlayTime", Format("Current {0} playTime: {1}", name, *value));
    } else {
        Log::Warning(Format("[Varnholt.DevTester] Failed to parse {0} playTime: {1}", name, response.body));
    }
}

// A PUT replaces what is stored, so value must be the whole sum and not just the step.
Routine WriteCounter(std::string path, std::string_view name, int value) {
    const HttpCall call({.method = "PUT",
                         .url = DatabaseUrl(path),
                         .headers = {{"Content-Type", "application/json"}},
                         .body = std::to_string(value)});
    co_await WaitUntil([&] { return call.IsDone(); });
    if (call.Response().Succeeded())
        Say("Co_UpdatePlayTime", Format("Updated {0} playTime: {1}", name, value));
    else
        Log::Warning(Format("[Varnholt.DevTester] Failed to update {0} playTime: {1}", name, call.Response().error));
}

Routine Co_UpdatePlayTime() {
    const std::string versionPath = PlayTimePath(false), totalPath = PlayTimePath(true);
    std::optional<int> version, total;
    co_await ReadCounter(versionPath, "version", version);
    co_await ReadCounter(totalPath, "total", total);
    // Without either counter there is no base to add to, so the loop is not entered.
    if (!version && !total) co_return;
    while (true) {
        co_await WaitForSeconds(PLAY_TIME_STEP_SECONDS);
        for (auto [counter, path, name] :
             {std::tuple{&version, &versionPath, "version"}, {&total, &totalPath, "total"}}) {
            if (!*counter) continue;
            **counter = SaturatingAdd(**counter, static_cast<int>(PLAY_TIME_STEP_SECONDS));
            // A stored 120 is written as 130 after the first step and as 140 after the second. The
            // local count grows even when a write fails, so the next write that succeeds makes up
            // for it.
            co_await WriteCounter(*path, name, **counter);
        }
    }
}

Routine Co_Init() {
    Say("Co_Init", "PROC CollectAdvertisingId");
    // The desktop has no advertising id, so the derived one serves.
    T().adId = GenerateAdIdFromDeviceId();
    co_await NextFrame();
    // Run still finishes after this return, so the run counts as initialized and the caller is
    // called back; only the name and the play time are skipped.
    if (DevtoolsEndpoints::Current().testerDatabaseUrl.empty())
        co_return Say("Co_Init", "STOP No tester database is set");
    Say("Co_Init", "PROC TryLoadDisplayNameFromFirebase");
    co_await TryLoadDisplayNameFromFirebase();
    if (T().displayName.empty() || T().displayName == UNKNOWN) {
        Say("Co_Init", "PROC CallWebApp");
        co_await CallWebApp();
        co_await NextFrame();
        Say("Co_Init", "PROC TryLoadDisplayNameFromFirebase. Retry");
        co_await TryLoadDisplayNameFromFirebase();
    }
    // Started on its own and not awaited: once a counter has been read its loop has no end, and
    // Run would never get to call back.
    App::Coroutine(Co_UpdatePlayTime());
    co_await NextFrame();
    Say("Co_Init", "END");
}

Routine Run(Callback<> done) {
    co_await Co_Init();
    T().isInitialized = true;
    Say("Init", "CALLBACK Co_Init");
    Say("Init", "END");
    done();
}

}  // namespace

void Init(Callback<> done) {
    Say("Init", "BEGIN");
    // The caller is called back here as well, although IsInitialized stays false and the id stays
    // empty.
    if (!BuildSetting::IS_DEV || TestLabManager::IsFirebaseTestLab()) {
        Say("Init", "STOP Not in dev mode. Skip DevTesterManager");
        return done();
    }
    if (T().isInitialized) {
        Say("Init", "STOP Already initialized");
        return done();
    }
    Say("Init", "CALL Co_Init");
    App::Coroutine(Run(std::move(done)));
}

bool IsInitialized() { return T().isInitialized; }
const std::string& AdId() { return T().adId; }
const std::string& DisplayName() { return T().displayName; }

// The database allows no dots in its keys, so the app identifier and the version pass through here
// before they join a path.
std::string DotToUnderScope(std::string_view text) {
    std::string result(text);
    std::ranges::replace(result, '.', '_');
    return result;
}

std::string GenerateAdIdFromDeviceId() {
    std::string base = Facts().uniqueId;
    if (base.empty()) {
        // The clock is part of this base, so a second call gives another id. Read AdId, which
        // keeps the one that Co_Init made.
        base = Facts().model + Facts().name + std::to_string(DateTime::Now().Ticks());
        Say("GenerateAdIdFromDeviceId", "Generated baseId from Device info");
    }
    std::string digest = Util::StringExtensions::Md5Sum(base);
    // The positions run from the back so that a hyphen put in does not shift those still to come.
    // The 32 hex digits end up in groups of 8, 4, 4, 4 and 12.
    for (const size_t at : {20, 16, 12, 8}) digest.insert(at, "-");
    Say("GenerateAdIdFromDeviceId", Format("END Generated AdId: {0}", digest));
    return digest;
}

// Version 1.2.3 gives a path ending in /playTime/1_2_3.json. The .json ending is what the
// database's REST interface expects.
std::string PlayTimePath(bool total) {
    return DevicePath() + "/playTime/" + (total ? "total" : DotToUnderScope(AppInfo::VERSION)) + ".json";
}

}  // namespace DevTesterManager
