/*
 * Sends the event's web requests and turns the replies into codes and fields in one shared State,
 * which the small getters at the end read. The request routines for status, entry and result set
 * their code back to NONE, post a form, wait until the call is done and let Reply sort the answer
 * into failed transfer, not understood or understood. A code still at NONE after such a routine
 * therefore means that no usable answer came. RequestEntry runs RequestCurrentEventStatus first,
 * since the entry carries the season number that the status brings.
 */
#include "features/events/real_event/web_request.h"

#include <limits>

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "statics/locale.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace WebRequest {
namespace {

// The country starts at 0, which is neither NONE (-1) nor US (1), and stays there until a lookup
// succeeds. The season number starts at -1 and is replaced only by an accepted status, whose
// number is at least 1.
struct State {
    bool isCheckCountryType = false, useDevServer = false, forceUSACountry = false;
    ECountryType countryCode = ECountryType(0);
    EEventCheckCodeType eventInProgressCode = EEventCheckCodeType::NONE;
    EEntryCodeType entryCode = EEntryCodeType::NONE;
    EResultCodeType entryResultCode = EResultCodeType::NONE;
    int rounds = -1;
    DateTime startDate, endDate, serverTime;
    std::string resultStatus;
};

State& Web() { return PerRun<State>(); }

constexpr const char *JNN_CODE = "code", *JNN_MESSAGE = "message", *JNN_DATA = "data", *JNN_DATA_ROUND = "rounds",
                     *JNN_DATA_S_DATE = "sDate", *JNN_DATA_E_DATE = "eDate", *JNN_DATA_SERVER_TIME = "serverTime",
                     *JNN_DATA_STATUS = "status";
constexpr int CODE_SUCCESS = 200;

// The server's error names, and the locale keys of what the player is told.
constexpr std::pair<std::string_view, std::string_view> MESSAGES[] = {
    {"ROUND_NOT_YET", "RE_MSG_ROUND_NOT_YET"},     {"NOT_FOUND_ROUND", "RE_MSG_NOT_FOUND_ROUND"},
    {"ROUND_ENDED", "RE_MSG_ROUND_ENDED"},         {"ROUND_DATA_EXIST", "RE_MSG_ROUND_DATA_EXIST"},
    {"EVENT_ALREADY_REWARDED", "RE_MSG_REWARDED"}, {"NOT_FOUND_USER", "RE_MSG_NOT_FOUND_USER"},
    {"NOT_FOUND_EMAIL", "RE_MSG_NOT_FOUND_EMAIL"}, {"ROUND_DATA_NOT_EXIST", "RE_MSG_ROUND_DATA_NOT_EXIST"},
};

std::string EventServer() {
    // Outside developer builds the flag is cleared before it is read, so the development host
    // cannot be chosen whatever SetUseDevServer has stored.
    if (!BuildSetting::IS_DEV) Web().useDevServer = false;
    return RemoteConfigHelper::Get(Web().useDevServer ? "RE_HOST_DEV" : "RE_HOST");
}

std::string Address(std::string_view path) {
    const std::string host = EventServer();
    // Without a host the whole address is empty, so a bare path such as "/fort/events/get" is not
    // passed on as an address.
    return host.empty() ? "" : host + std::string(path);
}

HttpRequest Form(std::string_view path, const HttpFields& fields) {
    HttpRequest request = HttpRequest::PostForm(Address(path), fields);
    // Asks the server to agree to the request by its headers before the body is sent.
    request.headers.emplace_back("Expect", "100-continue");
    return request;
}

// A whole number that an int holds, and nothing for any other value: a text, a fraction or a number out of range is
// not what the server sends.
std::optional<int> WholeNumber(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Read at 64 bits so that the range is checked before narrowing: 3000000000 is above the int
    // limit of 2147483647 and gives nothing, where a direct cast would turn it into another
    // number.
    const auto number = JsonAs<int64_t>(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// The server's reply. Its code is there only when the transfer succeeded and the body is the server's answer, an
// object with a whole number for "code"; a body that is anything else tells nothing, and changes nothing.
struct Reply {
    // A reference into the HttpCall, so the call has to outlive the reply; the routines below
    // declare the call first.
    const HttpResponse& response;
    std::optional<Json> body;
    std::optional<int> code;

    explicit Reply(const HttpResponse& answer) : response(answer) {
        // A failed transfer leaves body and code empty without the "not understood" warning; the
        // routines test Succeeded() before they look at the code.
        if (!answer.Succeeded()) return;
        body = ParseJson(answer.body);
        if (body) code = WholeNumber(JsonMember(*body, JNN_CODE));
        if (!code) NotUnderstood();
    }
    bool IsUnderstood() const { return code.has_value(); }
    // Reads the optional unchecked, so IsUnderstood() must have been true. Message() and Data()
    // need the body in the same way.
    int Code() const { return *code; }
    void NotUnderstood() {
        // Dropping the code makes IsUnderstood() false from here on. The routines use this too,
        // when the code was good but the data under it was not.
        code.reset();
        Log::Warning("[WebRequest] The event server's answer is not understood.");
    }
    std::string Message() const { return JsonGet<std::string>(*body, JNN_MESSAGE); }
    const Json& Data() const { return JsonMember(*body, JNN_DATA); }
    // A player is told plainly; the transfer's own words go to the log.
    std::string TransferError() const {
        Log::Warning("[WebRequest] The event server cannot be reached: " + response.error);
        return Statics::ExtensionMethod::Locale("RE_MSG_NO_CONNECTION");
    }
};

void ReadDate(const Json& data, std::string_view key, DateTime& field) {
    // A date that does not parse leaves the field with its earlier value.
    if (const auto parsed = DateTime::Parse(JsonGet<std::string>(data, key))) field = *parsed;
}

}  // namespace

bool HasAddresses() { return !RemoteConfigHelper::Get("RE_HOST").empty(); }

// Asks once: the flag is set at the end even when the transfer failed, so later calls return at
// once and the country keeps the value it had.
Routine RequestCurrentCountry() {
    State& web = Web();
    if (web.isCheckCountryType) co_return;
    if (BuildSetting::IS_DEV && web.forceUSACountry) {
        web.countryCode = ECountryType::US;
    } else {
        const std::string host = RemoteConfigHelper::Get("RE_GEO_HOST");
        const HttpCall call(HttpRequest::Get(host.empty() ? "" : host + COUNTRY_PATH));
        // The lambda holds the call by reference, which stays valid through the wait because the
        // call lives in the routine's own frame.
        co_await WaitUntil([&call] { return call.IsDone(); });
        const HttpResponse& response = call.Response();
        if (response.Succeeded())
            Web().countryCode = Trimmed(response.body) == "US" ? ECountryType::US : ECountryType::NONE;
    }
    Web().isCheckCountryType = true;
}

Routine RequestCurrentEventStatus() {
    Web().eventInProgressCode = EEventCheckCodeType::NONE;
    const HttpCall call(Form(EVENT_STATUS_PATH, {}));
    co_await WaitUntil([&call] { return call.IsDone(); });
    State& web = Web();
    Reply reply(call.Response());
    if (!reply.response.Succeeded()) {
        web.eventInProgressCode = EEventCheckCodeType::CONNECT_ERROR;
        co_return;
    }
    if (!reply.IsUnderstood()) co_return;
    // Any other code becomes FAIL; a reply of 1006, for example, is not kept as that number here.
    if (reply.Code() != CODE_SUCCESS) {
        web.eventInProgressCode = EEventCheckCodeType::FAIL;
        co_return;
    }
    const Json& data = reply.Data();
    const std::optional<int> rounds = WholeNumber(JsonMember(data, JNN_DATA_ROUND));
    // Seasons count from 1, so a missing number or 0 rejects the reply before a field is touched,
    // and the last good season and dates remain.
    if (!rounds || *rounds < 1) {
        reply.NotUnderstood();
        co_return;
    }
    web.rounds = *rounds;
    ReadDate(data, JNN_DATA_S_DATE, web.startDate);
    ReadDate(data, JNN_DATA_E_DATE, web.endDate);
    ReadDate(data, JNN_DATA_SERVER_TIME, web.serverTime);
    // Set after the fields, so SUCCESS stands for a season number from this very reply.
    web.eventInProgressCode = EEventCheckCodeType::SUCCESS;
}

// The address is taken by value because the routine needs it after its first wait, when the
// caller's string may be gone.
Routine RequestEntry(std::string email) {
    Web().entryCode = EEntryCodeType::NONE;
    co_await RequestCurrentEventStatus();
    // Without an answer about the season the entry cannot be sent; the player has to hear why nothing happened.
    if (Web().eventInProgressCode == EEventCheckCodeType::CONNECT_ERROR) {
        Web().entryCode = EEntryCodeType::CONNECT_ERROR;
        SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("RE_MSG_NO_CONNECTION"));
        co_return;
    }
    // FAIL and NONE end here without a toast, and entryCode stays NONE.
    if (Web().eventInProgressCode != EEventCheckCodeType::SUCCESS) co_return;
    const HttpCall call(Form(ENTRY_PATH, {{"email", email}, {"rounds", std::to_string(Web().rounds)}}));
    co_await WaitUntil([&call] { return call.IsDone(); });
    const Reply reply(call.Response());
    if (!reply.response.Succeeded()) {
        Web().entryCode = EEntryCodeType::CONNECT_ERROR;
        SimpleToastMessage::Show(reply.TransferError());
        co_return;
    }
    if (!reply.IsUnderstood()) co_return;
    if (reply.Code() == CODE_SUCCESS) {
        Web().entryCode = EEntryCodeType::SUCCESS;
        co_return;
    }
    ShowMessage(reply.Message());
    // The server's number becomes the enum value directly, so 1006 reads as ROUND_ENDED.
    Web().entryCode = EEntryCodeType(reply.Code());
}

Routine RequestEntryResult(int seasonId, std::string email, bool isShowLog) {
    Web().entryResultCode = EResultCodeType::NONE;
    // The season id counts from 0 and the server's rounds from 1: id 0 asks for round "1".
    const HttpCall call(Form(RESULT_PATH, {{"email", email}, {"rounds", std::to_string(seasonId + 1)}}));
    co_await WaitUntil([&call] { return call.IsDone(); });
    Reply reply(call.Response());
    if (!reply.response.Succeeded()) {
        Web().entryResultCode = EResultCodeType::CONNECT_ERROR;
        // With isShowLog false the transfer's error is neither shown nor logged, as TransferError
        // does the logging; the code is set either way.
        if (isShowLog) ShowMessage(reply.TransferError());
        co_return;
    }
    if (!reply.IsUnderstood()) co_return;
    if (reply.Code() == CODE_SUCCESS) {
        const Json& status = JsonMember(reply.Data(), JNN_DATA_STATUS);
        // Without a text for the status the earlier resultStatus stays and the code remains NONE,
        // so the status is to be read only after SUCCESS.
        if (!status.is_string()) {
            reply.NotUnderstood();
            co_return;
        }
        Web().resultStatus = status.get<std::string>();
        Web().entryResultCode = EResultCodeType::SUCCESS;
        co_return;
    }
    if (isShowLog) ShowMessage(reply.Message());
    Web().entryResultCode = EResultCodeType(reply.Code());
}

void ShowMessage(std::string_view message) {
    // Only the toast is left out: RequestEntryResult still stores the code that came with the
    // message.
    if (message == "ROUND_ANNOUNCE_WAIT") return;
    for (const auto& [name, key] : MESSAGES)
        if (message == name) return SimpleToastMessage::Show(Statics::ExtensionMethod::Locale(key));
    SimpleToastMessage::Show(message);
}

bool IsCheckCountryType() { return Web().isCheckCountryType; }
ECountryType CountryCode() { return Web().countryCode; }
EEventCheckCodeType EventInProgressCode() { return Web().eventInProgressCode; }
EEntryCodeType EntryCode() { return Web().entryCode; }
EResultCodeType EntryResultCode() { return Web().entryResultCode; }
int Rounds() { return Web().rounds; }
DateTime StartDate() { return Web().startDate; }
DateTime EndDate() { return Web().endDate; }
DateTime ServerTime() { return Web().serverTime; }
// A reference to the shared state, so its text changes with the next successful result request.
const std::string& ResultStatus() { return Web().resultStatus; }
void SetUseDevServer(bool use) { Web().useDevServer = use; }
void SetForceUSACountry(bool force) { Web().forceUSACountry = force; }

}  // namespace WebRequest
