#include "platform/desktop/start_up/desktop_remote_values.h"

#include <fstream>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/desktop/answer_later.h"

namespace {

// Remote values are texts, and a switch is "1" or "0".
std::string AsRemoteValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    return JsonText(value);
}

// A file named on the command line may be a pipe, as a shell's process substitution makes one: that is read to its
// end, though no further than the file store would read a file.
std::string ReadText(const std::filesystem::path& file) {
    if (Files::Exists(file) || !std::filesystem::exists(file)) return Files::Read(file).value_or("");
    std::ifstream stream(file, std::ios::binary);
    std::string text;
    char block[16384];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        text.append(block, stream.gcount());
        if (text.size() > Files::MAX_READ_BYTES)
            throw std::runtime_error(Format("the remote configuration '{0}' is too large", file.string()));
    }
    return text;
}

// The parser's own words, such as "parse error at line 1, column 9: ...", without its label. Writing a value out
// recurses, so one nested deeper than any value can be would overflow the stack.
Json ReadDocument(const std::filesystem::path& file) {
    try {
        const std::string text = ReadText(file);
        Json document = Json::parse(text);
        if (!ParseJson(text))
            throw std::runtime_error(Format("the remote configuration '{0}' nests too deeply", file.string()));
        return document;
    } catch (const Json::parse_error& error) {
        const std::string_view reason = error.what();
        throw std::runtime_error(Format("the remote configuration '{0}' is not valid JSON: {1}", file.string(),
                                        reason.substr(std::min(reason.find("] ") + 2, reason.size()))));
    }
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(const std::filesystem::path& file) {
    if (file.empty()) return;
    const Json document = ReadDocument(file);
    if (!document.is_object())
        throw std::runtime_error(
            Format("the remote configuration '{0}' is not a JSON object of names and values", file.string()));
    for (const auto& [key, value] : document.items())
        if (!value.is_null()) _overrides[key] = AsRemoteValue(value);
}

void DesktopRemoteConfig::SetDefaults(RemoteValues defaults, Callback<> done) {
    _values = std::move(defaults);
    AnswerLater(std::move(done));
}

void DesktopRemoteConfig::Fetch(Callback<FetchInfo> done) {
    AnswerLater(done, FetchInfo{.status = LastFetchStatus::Success, .fetchTime = DateTime::UtcNow()});
}

void DesktopRemoteConfig::Activate(Callback<> done) {
    for (const auto& [key, value] : _overrides) _values[key] = value;
    AnswerLater(std::move(done));
}

void DesktopTestValues::WhenUpdated(Callback<> notice) { AnswerLater(std::move(notice)); }
