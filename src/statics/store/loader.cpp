/*
 * Loads the tables that a manifest lists, from the packaged resources or from the server, and
 * hands each text to the parser given to Init. Both ways go through AdoptManifest, which keeps the
 * manifest's text, and then Feed, which checks and parses one table. Init must come first: without
 * a parser both loads report false. The server way falls back to the packaged one when it gets no
 * usable manifest.
 */
#include "statics/store/loader.h"

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/scene/resources.h"
#include "framework/log/debug_logger.h"
#include "framework/text/json_record.h"

namespace Statics::Helper {
namespace {

constexpr float SERVER_TIMEOUT_SECONDS = 15;

struct Loader {
    std::unique_ptr<IParser> parser;
    std::string manifest;
};

struct Listing {
    std::string name;
    int version;
};

// Nothing when the text is no manifest.
std::optional<std::vector<Listing>> AdoptManifest(const std::optional<std::string>& text) {
    const std::optional<JsonRecord> manifest = text ? JsonRecord::Parse(*text) : std::nullopt;
    if (!manifest) return std::nullopt;
    // Kept only after the text has parsed, so an unusable answer from the server does not displace
    // the manifest read before.
    PerRun<Loader>().manifest = *text;
    std::vector<Listing> tables;
    // A member's name is the table and its value the version: {"StaffData": 12} gives StaffData
    // and 12, which LoadData turns into text/statics/StaffData_12.
    for (const JsonRecord::Member& member : manifest->Members())
        tables.push_back({std::string(member.name), JsonReading::AsInt(member.text)});
    return tables;
}

// One broken table must not keep the others, or the start of the game, from happening. A damaged text is not handed
// over at all, so that the backup stands in for the whole table rather than for none of it.
void Feed(const std::string& name, const std::optional<std::string>& text) {
    if (!text) return;
    if (!IsValidJson(*text)) return DebugLogger::LogError("Static - " + name + ": the text is damaged");
    Guarded("Static - " + name, [&] { PerRun<Loader>().parser->ParseStatic(name, *text); });
}

// The url is taken by value because the coroutine outlives the call expression, and text must
// point to something that lives until the routine ends, such as a local of the awaiting coroutine.
// After a timeout or a failed answer *text stays as it was.
Routine Download(std::string url, std::optional<std::string>* text) {
    const HttpCall call(HttpRequest::Get(std::move(url)));
    for (float waited = 0; !call.IsDone() && waited < SERVER_TIMEOUT_SECONDS; waited += Time::UnscaledDelta())
        co_await NextFrame();
    if (call.Response().Succeeded()) *text = call.Response().body;
}

// Writes the text that AdoptManifest has just stored, so it must run after it.
void KeepManifest() {
    const std::filesystem::path path = Runtime::Current().Options().dataFolder / "versions.txt";
    Guarded("Statics.Helper", [&] { Files::Replace(path, StaticVersions()); });
    DebugLogger::Log("path " + path.string());
}

}  // namespace

// Replacing the whole Loader also clears the manifest kept from an earlier load.
void Init(std::unique_ptr<IParser> parser) { PerRun<Loader>() = {std::move(parser)}; }

bool IsInitialized() { return PerRun<Loader>().parser != nullptr; }

void Load(const LoadingListener& callback) {
    const bool isSuccess = LoadFromResources();
    if (callback) callback(isSuccess);
}

bool LoadFromResources() {
    if (!IsInitialized()) return false;
    const auto tables = AdoptManifest(Resources::LoadText("text/statics/versions"));
    if (!tables) return false;
    for (const Listing& table : *tables) Feed(table.name, LoadData(table.name, table.version));
    return true;
}

std::optional<std::string> LoadData(std::string_view fileName, int version) {
    return Resources::LoadText(Format("text/statics/{0}_{1}", fileName, version));
}

const std::string& StaticVersions() { return PerRun<Loader>().manifest; }

std::string URL() {
    const std::string server = BuildSetting::FIREBASE_URL();
    return server.empty() ? "" : server + "/" + BuildSetting::STATIC_SHEET_NAME();
}

Routine Co_LoadFromServer(Callback<bool> callback) {
    std::optional<std::string> manifest;
    if (IsInitialized() && !URL().empty()) co_await Download(URL() + "/versions.json", &manifest);
    const auto tables = AdoptManifest(manifest);
    // Reached without a parser, with an empty URL, after a failed download and for a text that is
    // no manifest. The callback then gets the result of the packaged load.
    if (!tables) co_return callback(LoadFromResources());

    KeepManifest();
    for (const Listing& table : *tables) {
        // The name comes from outside: escaped, it cannot lead into another folder.
        const std::string name = EscapeUrl(table.name);
        // A packaged text of exactly this version saves the download.
        std::optional<std::string> text = LoadData(name, table.version);
        if (!text) co_await Download(URL() + "/" + name + "/data.json", &text);
        // The parser gets the unescaped name, since it compares it with the names of the row
        // classes. A text that did not arrive is passed over by Feed, so the callback below still
        // gets true.
        Feed(table.name, text);
    }
    callback(true);
}

}  // namespace Statics::Helper
