/*
 * Builds chat messages about an error, posts them and uploads a screenshot to the same thread.
 * Co_Send drives it all: Post sends the alert and hands back its thread stamp, a second Post
 * replies under that stamp, and then the picture goes through Co_GetUploadUrl, UploadFileData and
 * CompleteFileUpload in that order. Each step needs what the one before it returned, so Co_Send
 * stops at the first failure and logs a warning. The predicates at the end stand apart from this
 * path and only inspect an error's text.
 */
#include "devtools/tester/slack_logger.h"

#include <filesystem>
#include <optional>
#include <regex>

#include "app/build_setting.h"
#include "devtools/devtools_endpoints.h"
#include "devtools/tester/dev_tester_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace SlackLogger {

namespace {

constexpr char CODE_BLOCK[] = "```";
constexpr float SCREENSHOT_SETTLE_SECONDS = 2;

const DevtoolsEndpoints& Endpoints() { return DevtoolsEndpoints::Current(); }

// Info is shown as "Log". The return after the switch covers a value outside the listed levels.
std::string_view NameOf(LogLevel type) {
    switch (type) {
        case LogLevel::Info: return "Log";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "Log";
}

// Every request but the upload itself carries the token, which goes nowhere else.
HttpFields Authorized(HttpFields headers = {}) {
    headers.emplace_back("Authorization", "Bearer " + Endpoints().chatToken);
    return headers;
}

HttpRequest PostJson(const std::string& url, const Json& body) {
    return {.method = "POST",
            .url = url,
            .headers = Authorized({{"Content-Type", "application/json; charset=utf-8"}}),
            .body = JsonText(body)};
}

// Only the color, title and text vary; the other keys are sent blank. The color is six hex digits
// without a leading hash, such as the ff5040 of the alert.
Json Attachment(std::string_view color, std::string_view title, std::string_view text) {
    return Json{{"fallback", ""},    {"color", color},          {"pretext", ""},   {"author_name", ""},
                {"author_link", ""}, {"author_icon", ""},       {"title", title},  {"title_link", ""},
                {"text", text},      {"fields", Json::array()}, {"image_url", ""}, {"thumb_url", ""},
                {"footer", ""},      {"footer_icon", ""},       {"ts", 0}};
}

// An empty threadTs makes a new message in the channel, while the stamp of an earlier message
// makes a reply in its thread. The icon is the emoji named after the build's code: a code of abc
// gives :abc:.
Json Message(std::string_view text, std::string_view threadTs, Json attachments) {
    return Json{{"channel", BuildSetting::SLACK()},
                {"text", text},
                {"username", AppInfo::PRODUCT_NAME},
                {"icon_emoji", ":" + BuildSetting::CODE() + ":"},
                {"thread_ts", threadTs},
                {"attachments", std::move(attachments)}};
}

std::string AlertText() {
    std::string mentions;
    // Each mention brings its own leading space, so the list can follow the main developer's
    // mention directly. Ids U1 and U2 give " <@U1> <@U2>", and an empty list adds nothing.
    for (const std::string& id : BuildSetting::EX_DEVELOPER_IDS()) mentions += " <@" + id + ">";
    return Format("`Alert!`  `{0}`  `{1}`  `v{2}`\n\n<@{3}>{4}\n\n  ", BuildSetting::IS_DeployAll ? "QA" : "DEV",
                  PLATFORM_TYPE, AppInfo::VERSION, BuildSetting::DEVELOPER_ID(), mentions);
}

std::string OrUnknown(const std::string& value) { return value.empty() ? "Unknown" : value; }

// The tester's name and id are read when the reply is built, so a report made before
// DevTesterManager has filled them shows "Unknown" in their place.
std::string AdditionalData() {
    const DeviceFacts& facts = Platform::Current().device->Facts();
    return Format(
        "\n`Tester Name:`  {0}\n`Ad Id:`      {1}\n`Device Name:` {2}\n`Device Model:` {3}\n"
        "`Operating System:` {4}\n                    ",
        OrUnknown(DevTesterManager::DisplayName()), OrUnknown(DevTesterManager::AdId()), OrUnknown(facts.name),
        OrUnknown(facts.model), OrUnknown(facts.operatingSystem));
}

// The message's thread stamp (empty when the reply has none), or nothing after the lines that say why.
Routine Post(Json message, std::string_view success, std::string_view failure, std::optional<std::string>& ts) {
    const HttpCall call(PostJson(Endpoints().chatMessageUrl, message));
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    if (!response.Succeeded()) co_return Log::Warning(std::string(failure) + response.error);
    const auto reply = ParseJson(response.body);
    if (!reply || !reply->is_object())
        co_return Log::Warning("[SlackLogger] response parsing failed. " + response.body);
    // The chat service reports most refusals, such as an unknown channel, with a successful HTTP
    // status, so the ok member of the body has to be checked as well. The warning carries the body
    // because it names the reason.
    if (!JsonAs<bool>(JsonMember(*reply, "ok")).value_or(false))
        co_return Log::Warning(std::string(failure) + response.body);
    Log::Info(success);
    ts = JsonAs<std::string>(JsonMember(*reply, "ts")).value_or("");
}

// Builds a form with a single part. The blank line ends the part's headers, and the two hyphens
// after the last boundary close the form. The data is joined by its length, so zero bytes within
// the picture do not cut it short.
std::string Multipart(const std::string& boundary, const std::string& fileName, const std::string& data) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName +
           "\"\r\nContent-Type: image/png\r\n\r\n" + data + "\r\n--" + boundary + "--\r\n";
}

}  // namespace

void Send(LogLevel, std::string_view, std::string_view) {}

// Takes its texts by value because it runs over many frames, long after the caller's strings may
// be gone.
Routine Co_Send(LogLevel type, std::string condition, std::string stackTrace) {
    std::optional<std::string> ts;
    co_await Post(Message(AlertText(), "",
                          Json::array({Attachment("ff5040", "🚨" + std::string(NameOf(type)) + ":",
                                                  CODE_BLOCK + condition + CODE_BLOCK)})),
                  "[SlackLogger] Send message success.", "[SlackLogger] Send message failed. ", ts);
    // Without the alert's stamp there is no thread to put the call stack and the screenshot in.
    if (!ts) co_return;
    std::optional<std::string> threadTs;
    co_await Post(Message("\n\n  ", *ts,
                          Json::array({Attachment("5040ff", "📄 Callstack", CODE_BLOCK + stackTrace + CODE_BLOCK),
                                       Attachment("50ff40", "🔍 Additional Data", AdditionalData())})),
                  "[SlackLogger] Send thread message success.", "[SlackLogger] Send thread message failed. ", threadTs);
    // This stamp only shows that the reply was accepted. The screenshot is later filed under the
    // alert's own stamp, since a thread is addressed by its first message.
    if (!threadTs) co_return;

    co_await WaitForEndOfFrame();
    std::string fileName =
        std::string(AppInfo::PRODUCT_NAME) + "_screenshot_" + DateTime::Now().ToString("yyyyMMddHHmmss") + ".png";
    // Only the spaces are replaced: a product called My Game gives a name that starts with
    // My_Game_screenshot_.
    std::ranges::replace(fileName, ' ', '_');
    const std::filesystem::path file = Files::DataPath(fileName);
    co_await WaitForEndOfFrame();
    // The result of saving is dropped on purpose. Whether there is a picture is decided below, by
    // reading the file back after the wait.
    Guarded("[SlackLogger] Screenshot", [&] { (void)Screen::Capture().SavePng(file); });
    co_await WaitForSecondsRealtime(SCREENSHOT_SETTLE_SECONDS);

    const auto bytes = Files::Read(file);
    if (!bytes) co_return Log::Warning("[SlackLogger] Failed to make a Screenshop");
    bool gotUrl = false;
    std::string uploadUrl, fileId;
    // The callback writes into locals of this routine by reference. That holds because the routine
    // is suspended here until Co_GetUploadUrl has ended, which calls back before it does.
    co_await Co_GetUploadUrl(fileName, static_cast<int64_t>(bytes->size()),
                             {&Runtime::Current(), [&](bool ok, std::string url, std::string id) {
                                  gotUrl = ok, uploadUrl = std::move(url), fileId = std::move(id);
                              }});
    // The address and the id are checked besides the flag, because a reply can say ok and still
    // lack one of them; it then arrives here as an empty string.
    if (!gotUrl || uploadUrl.empty() || fileId.empty())
        co_return Log::Warning(Format("[SlackLogger] Failed to get upload url. {0} {1}", fileName, bytes->size()));
    bool uploaded = false;
    co_await UploadFileData(uploadUrl, *bytes, fileName, {&Runtime::Current(), [&](bool ok) { uploaded = ok; }});
    if (!uploaded) co_return Log::Warning("[SlackLogger] Failed to upload file. " + fileName);
    // The empty callback means that nobody waits for the outcome; it shows up only in the log.
    // Until this step the uploaded bytes belong to no message and the thread does not show them.
    co_await CompleteFileUpload(fileId, fileName, "Screenshot", *ts, {});
    Log::Info("[SlackLogger] End");
}

// Calls done once on every path, and before the routine ends. The address and the id are filled
// only when the flag is true.
Routine Co_GetUploadUrl(std::string fileName, int64_t fileSize, Callback<bool, std::string, std::string> done) {
    Log::Info(Format("[SlackLogger.GetUploadUrl] Begin. {0} {1}", fileName, fileSize));
    const std::string failure =
        Format("[SlackLogger.GetUploadUrl] Failed to get upload url. {0} {1}", fileName, fileSize);
    if (fileName.empty() || fileSize <= 0) {
        Log::Warning(failure);
        co_return done(false, "", "");
    }
    // The name is escaped as it goes into a query, and the length must be the exact byte count of
    // the later upload. A file shot.png of 2048 bytes gives ?filename=shot.png&length=2048.
    const std::string url =
        Format("{0}?filename={1}&length={2}", Endpoints().chatUploadUrl, EscapeUrl(fileName), fileSize);
    Log::Info("[SlackLogger.GetUploadUrl] url: " + url);
    const HttpCall call({.url = url, .headers = Authorized()});
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    bool ok = false;
    std::string uploadUrl, fileId;
    if (response.Succeeded()) {
        Log::Info("[SlackLogger.GetUploadUrl] response: " + response.body);
        if (const auto reply = ParseJson(response.body); reply && reply->is_object()) {
            ok = JsonAs<bool>(JsonMember(*reply, "ok")).value_or(false);
            uploadUrl = JsonAs<std::string>(JsonMember(*reply, "upload_url")).value_or("");
            fileId = JsonAs<std::string>(JsonMember(*reply, "file_id")).value_or("");
            if (!ok) Log::Warning(failure);
        } else {
            Log::Warning("[SlackLogger.GetUploadUrl] response parsing failed. " + response.body);
        }
    } else {
        Log::Warning(failure);
    }
    Log::Info(Format("[SlackLogger.GetUploadUrl] End. {0} {1}", fileName, fileSize));
    // After a refusal both texts are blanked, even if the reply contained them, so a caller cannot
    // go on with half an answer.
    done(ok, ok ? uploadUrl : "", ok ? fileId : "");
}

Routine UploadFileData(std::string uploadUrl, std::string fileData, std::string fileName, Callback<bool> done) {
    Log::Info("[SlackLogger.UploadFileData] Begin. url: " + uploadUrl + ",   file: " + fileName);
    // The header and the body must name the same boundary, so it is made once and passed to both.
    // A file of 2048 bytes gives patchora-2048.
    const std::string boundary = "patchora-" + std::to_string(fileData.size());
    const HttpCall call({.method = "POST",
                         .url = uploadUrl,
                         .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                         .body = Multipart(boundary, fileName, fileData)});
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    Log::Info("[SlackLogger.UploadFileData] response: " + response.body);
    // Only the HTTP result decides here. The body is logged but not parsed, unlike the replies to
    // the other requests.
    const bool ok = response.Succeeded();
    Log::Info(std::string(ok ? "[SlackLogger.UploadFileData] Upload file success. "
                             : "[SlackLogger.UploadFileData] Upload file failed. ") +
              fileName);
    done(ok);
}

Routine CompleteFileUpload(std::string fileId, std::string fileName, std::string message, std::string threadTs,
                           Callback<bool> done) {
    Log::Info("[SlackLogger.CompleteFileUpload] Begin. fileId: " + fileId + ", fileName: " + fileName +
              ", message: " + message + ", threadTs: " + threadTs);
    // The id is the one that Co_GetUploadUrl returned and ties the uploaded bytes to this request.
    // The title is shown with the file, the comment is posted along with it, and the stamp puts
    // both into the alert's thread.
    const Json body{{"files", Json::array({Json{{"id", fileId}, {"title", fileName}}})},
                    {"initial_comment", message},
                    {"thread_ts", threadTs},
                    {"channels", BuildSetting::SLACK()},
                    {"channel_id", BuildSetting::SLACK()}};
    const HttpCall call(PostJson(Endpoints().chatCompleteUrl, body));
    co_await WaitUntil([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    Log::Info("[SlackLogger.CompleteFileUpload] response: " + response.body);
    if (!response.Succeeded()) {
        Log::Warning("[SlackLogger.CompleteFileUpload] Failed to complete file upload. " + fileName);
        co_return done(false);
    }
    const auto reply = ParseJson(response.body);
    if (!reply || !reply->is_object()) {
        Log::Warning("[SlackLogger.CompleteFileUpload] response parsing failed. " + response.body);
        co_return done(false);
    }
    if (JsonAs<bool>(JsonMember(*reply, "ok")).value_or(false)) {
        Log::Info("[SlackLogger.CompleteFileUpload] Complete file upload success. " + fileName);
        done(true);
    }
}

// A mere mention of anzu is not enough: the stack must name one of two internal parts, or the
// condition must speak of "anzu logic". A condition "Anzu Logic failed" matches with an empty
// stack, while "anzu banner missing" with a stack from the game alone does not.
bool IsAnzuInternalError(std::string_view condition, std::string_view stackTrace) {
    const auto lower = [](std::string_view text) {
        std::string result(text);
        // The parameter is an unsigned char because std::tolower is undefined for negative values,
        // which the bytes of non-ASCII text become where char is signed.
        std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
        return result;
    };
    const std::string c = lower(condition), s = lower(stackTrace);
    const auto has = [](const std::string& text, std::string_view part) {
        return text.find(part) != std::string::npos;
    };
    return (has(c, "anzu") || has(s, "anzu")) &&
           (has(s, "anzu.anzucore") || has(s, "anzu.nativemessagereader") || has(c, "anzu logic"));
}

// Compares with case. The first text counts only at the very start of the condition, the other two
// anywhere in the stack.
bool IsGoogleMobileAdsTelemetryError(std::string_view condition, std::string_view stackTrace) {
    return condition.starts_with("Error sending batch:") ||
           stackTrace.find("GoogleMobileAds.Common.<PostRequest>") != std::string_view::npos ||
           stackTrace.find("GoogleMobileAds.Common.RcsClient") != std::string_view::npos;
}

bool IsGoogleMobileAdsNativeInternalError(std::string_view stackTrace) {
    // Matches a line that begins, after optional whitespace, with two names in a row, each an
    // underscore with exactly 27 letters or digits and a dot behind it. It is static so that the
    // expression is compiled only once.
    static const std::regex NATIVE(R"(^\s*_[A-Za-z0-9]{27}\._[A-Za-z0-9]{27}\.)");
    if (stackTrace.empty()) return false;
    // Only the top frame counts, so such names deeper in the stack do not match. With no line
    // break, find gives npos and substr takes the whole text.
    const std::string firstLine(stackTrace.substr(0, stackTrace.find('\n')));
    return std::regex_search(firstLine, NATIVE);
}

}  // namespace SlackLogger
