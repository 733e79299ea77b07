/*
 * Runs a seasonal event against a server, from the running season through a window of results to
 * the close-out. Init loads the cached entry, asks the server for the season, builds the screens
 * and starts Co_Update, which counts the event clock down and calls Next when a season's time is
 * up. All of it shares the State behind Real(), where isSeason and isLastSeasonEnd give the phase;
 * with both false the server is merely asked again at intervals. The player's entry belongs to one
 * season, so ClearEntry runs whenever another season takes over.
 */
#include "features/events/real_event/real_event_manager.h"

#include <memory>

#include "app/app.h"
#include "app/update/update_notify_helper.h"
#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "features/events/real_event/real_event_screens.h"
#include "features/events/real_event/web_request.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/feature_hooks.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "save/files/file_io_util.h"
#include "services/analytics/analytics_sender.h"
#include "statics/remote_config/remote_config.h"
#include "ui/kit/links/safe_open_url.h"

namespace RealEventManager {
namespace {

// These short names are the fields of the cache file, so renaming one leaves that field unread in
// caches already saved.
constexpr const char *JNN_ARRAY = "a", *JNN_EMAIL_ID = "ei", *JNN_SEASON_ID = "si", *JNN_REWARD_TICKET_COUNT = "rtc",
                     *JNN_CHECK_APPLY = "ca", *JNN_END_DATE = "ed", *CACHE_FILENAME = "qc_q_rem_qd_n";
constexpr bool USE_ENCRYPT = true;
constexpr float TICK_SECONDS = 1, SYNCHRONIZE_DELAY = 5;

struct State {
    bool isNeedUpdate = false, isCheckNeedUpdate = false, enableRealEvent = true, isCheckEnableRealEvent = false;
    // isInit holds Co_Update back until the first Init is through, and makes later calls of Init
    // return early. The countdown lowers it to have Init run in full again.
    bool isInit = false, isLoad = false, isSynchronizing = false;
    // Counted from 0, with -1 for no season.
    int currentSeasonId = -1;
    bool isSeason = false, isLastSeasonEnd = false;
    DateTime startDateTime, endDateTime, currentDateTime;
    Event<TimeSpan> timeEvent;
    std::string email;
    int rewardTicket = 0;
    bool isApply = false, isCheckLastResult = false;
    // The end date and season as the cache file gave them, kept apart from the live ones so that
    // Init can compare them with the server's answer or fall back on them.
    DateTime cachedEndDateTime;
    int cachedSeasonId = -1;
    bool isCompleteQuest = false, isOnNetwork = false, isOpen = false;
    Ref<RealEventButtonView> view;
    std::shared_ptr<RealEventEntryComplete> entryComplete;
    std::unique_ptr<RealEventMain> main;
    RoutineHandle coUpdate;
    // The first is in seconds, the other two in minutes: the server is asked every 10 minutes, and
    // 10080 minutes keep the results open for 7 days.
    int serverCheckTime = 600, lastSeasonEndMinute = 10080, waitingMinute = 120;
};

State& Real() { return PerRun<State>(); }

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one empty part, so empty text gives one part and "1.2." gives three, the last of
    // them empty.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    return parts;
}

bool IsNetworkReachable() { return Platform::Current().device->IsNetworkReachable(); }

// Whether the server's latest word on the season was an answer: that a season runs, or that none does. An unreachable
// server, or an answer that is not the server's, says neither, and nothing that the player holds may change for it.
bool HasServerAnswered() {
    const EEventCheckCodeType code = WebRequest::EventInProgressCode();
    return code == EEventCheckCodeType::SUCCESS || code == EEventCheckCodeType::FAIL;
}

// Leaves the email in place; only Exit forgets that too.
void ClearEntry() {
    Real().isApply = false;
    Real().rewardTicket = 0;
}

// Takes the running season from the server's latest answer.
void TakeSeasonFromServer() {
    State& state = Real();
    // The server's rounds count from 1 and season ids from 0, so round 1 becomes id 0, the one
    // that IsFirstSeason looks for.
    state.currentSeasonId = WebRequest::Rounds() - 1;
    state.startDateTime = WebRequest::StartDate();
    state.endDateTime = WebRequest::EndDate();
    state.currentDateTime = WebRequest::ServerTime();
    state.isLastSeasonEnd = false;
}

Json ToJsonClass() {
    const State& state = Real();
    return {{JNN_EMAIL_ID, state.email},
            {JNN_SEASON_ID, std::to_string(state.currentSeasonId)},
            {JNN_REWARD_TICKET_COUNT, std::to_string(state.rewardTicket)},
            {JNN_CHECK_APPLY, state.isApply ? "True" : "False"},
            {JNN_END_DATE, state.endDateTime.ToString()}};
}

bool LoadCache() {
    std::string failure;
    const auto document = ParseJson(FileIOUtil::Load(CACHE_FILENAME, USE_ENCRYPT, USE_ENCRYPT, false, true, failure));
    // A missing or malformed cache leaves the state untouched, with no entry and a cached season
    // of -1.
    if (!document || !document->is_object() || !JsonMember(*document, JNN_ARRAY).is_array()) return false;
    State& state = Real();
    for (const Json& record : JsonArray(*document, JNN_ARRAY)) {
        state.email = JsonGet<std::string>(record, JNN_EMAIL_ID);
        state.cachedSeasonId = JsonGet<int>(record, JNN_SEASON_ID, -1);
        state.rewardTicket = JsonGet<int>(record, JNN_REWARD_TICKET_COUNT);
        state.isApply = JsonGet<bool>(record, JNN_CHECK_APPLY);
        // An unreadable date becomes MinValue, which CheckLastSeasonEnd takes as no season to show
        // results for.
        state.cachedEndDateTime =
            DateTime::Parse(JsonGet<std::string>(record, JNN_END_DATE)).value_or(DateTime::MinValue());
    }
    return true;
}

Routine CheckSeasonStart() {
    co_await WebRequest::RequestCurrentEventStatus();
    Real().isSeason = WebRequest::EventInProgressCode() == EEventCheckCodeType::SUCCESS;
}

Routine CheckLastSeasonEnd(bool isSkipCheckEventStatus) {
    // Callers that have just asked the server pass true, which saves a second request and judges
    // by the same answer.
    if (!isSkipCheckEventStatus) co_await WebRequest::RequestCurrentEventStatus();
    State& state = Real();
    // Only the server's word that no season runs opens the week of results.
    if (WebRequest::EventInProgressCode() != EEventCheckCodeType::FAIL) {
        state.isLastSeasonEnd = false;
        co_return;
    }
    // A season that ended on the 1st at noon keeps its results open until just before noon on the
    // 8th. The test for MinValue comes first, as that date stands for no known season.
    state.isLastSeasonEnd =
        state.endDateTime != DateTime::MinValue() &&
        state.endDateTime.AddMinutes(state.lastSeasonEndMinute) - state.currentDateTime > TimeSpan::Zero();
}

void InitButton() {
    State& state = Real();
    const auto click = [] { App::Coroutine(Open(true)); };
    // A button that already exists only has its click set again, so repeated calls of Init never
    // build a second one.
    if (state.view) return state.view->Init(click);
    const Ref<GameObject> object = Template(BUTTON_PATH) ? Template(BUTTON_PATH).Build() : Ref<GameObject>();
    state.view = object ? object->GetComponent<RealEventButtonView>() : Ref<RealEventButtonView>();
    if (!state.view) {
        DebugLogger::LogError("[RealEventManager.CreateButton] Button 생성에 실패했습니다.");
        return;
    }
    // The button has to outlive the scene in which it was built.
    DontDestroyOnLoad(object);
    state.view->Init(click);
    state.view->Close();
}

Routine Next() {
    co_await CheckSeasonStart();
    State& state = Real();
    if (state.isSeason) {
        // The server still reports the season that is held, for example round 3 against id 2, so
        // the local clock ran ahead: only the clock is corrected and the countdown goes on. Round
        // 4 would give id 3 and start the new season below.
        if (state.currentSeasonId >= WebRequest::Rounds() - 1) {
            state.currentDateTime = WebRequest::ServerTime();
            co_return;
        }
        ClearEntry();
        TakeSeasonFromServer();
        if (state.main) state.main->Next();
        if (state.entryComplete) state.entryComplete->Next();
        SaveToCache();
        co_return;
    }
    // Without the server's answer nothing is known of the season: closing out now would forget the entry whose result
    // is still to come. The countdown asks again.
    if (!HasServerAnswered()) co_return;
    // Measures the window with the end date of the season just finished and the event clock, which
    // is why neither is touched before this.
    co_await CheckLastSeasonEnd(true);
    if (Real().isLastSeasonEnd) {
        ClearEntry();
        if (Real().main) Real().main->Next();
        if (Real().entryComplete) Real().entryComplete->Next();
    } else {
        Exit(true);
    }
    SaveToCache();
}

// Advances the event clock by a second and tells the views how long is left until `end`; true once it is over.
bool Tick(DateTime end) {
    State& state = Real();
    state.currentDateTime = state.currentDateTime.AddSeconds(TICK_SECONDS);
    const TimeSpan left = end - state.currentDateTime;
    // Zero itself is still sent, so the views get to show it: one second before the end, this call
    // raises zero and also returns true. Later calls raise nothing.
    if (left >= TimeSpan::Zero()) state.timeEvent.Raise(left);
    return left <= TimeSpan::Zero();
}

// The event's single loop, started once by Init. Each pass handles one of three phases: a season
// counts down to its end, a results window counts down to its close, and otherwise the loop sleeps
// and then runs Init again. While the network is away no pass ticks, so the event clock stands
// still.
Routine Co_Update() {
    co_await WaitUntil([] { return Real().isInit; });
    // Counts the one-second passes spent in the results window, to ask the server again about
    // every serverCheckTime seconds.
    int windowTicks = 0;
    while (true) {
        if (!IsNetworkReachable()) {
            co_await WaitUntil(IsNetworkReachable);
            continue;
        }
        State& state = Real();
        if (state.isSeason) {
            if (Tick(state.endDateTime)) co_await Next();
        } else if (!state.isLastSeasonEnd) {
            co_await WaitForSeconds(static_cast<float>(state.serverCheckTime));
            Real().isInit = false;
            co_await Init();
            if (Real().isSeason) co_await Open(true);
        } else {
            if (Tick(state.endDateTime.AddMinutes(state.lastSeasonEndMinute))) Exit(true);
            if (windowTicks >= Real().serverCheckTime) {
                Real().isInit = false;
                co_await Next();
                windowTicks = 1;
            } else {
                ++windowTicks;
            }
        }
        // The phase with neither season nor results has already slept for serverCheckTime, so only
        // the two counting phases wait here.
        if (Real().isSeason || Real().isLastSeasonEnd) co_await WaitForSeconds(TICK_SECONDS);
    }
}

Routine Synchronize() {
    // Raised before the first wait, so that OnApplicationFocus starts no second run while this one
    // is under way.
    Real().isSynchronizing = true;
    co_await NextFrame();
    co_await WaitForSeconds(SYNCHRONIZE_DELAY);
    co_await CheckSeasonStart();
    State& state = Real();
    // In the results window neither branch applies, and the clock keeps its own count.
    if (state.isSeason)
        state.currentDateTime = WebRequest::ServerTime();
    else if (!state.isLastSeasonEnd)
        state.currentDateTime = User::UtcNow();
    state.isSynchronizing = false;
}

bool HasCompleteSeasonBeenReported(int seasonNumber) {
    return Preferences::GetBool(Format("Complete_Season_{0}", seasonNumber));
}

}  // namespace

bool IsEnableRealEvent() { return false; }

Routine CheckEnableRealEvent() {
    State& state = Real();
    // Lowered during the check and raised at its end, so that a caller polling
    // IsCheckEnableRealEvent can tell when enableRealEvent has been decided.
    state.isCheckEnableRealEvent = false;
    // Without the partner's server the event has nothing to run on, and nothing may leave the machine.
    state.enableRealEvent =
        Statics::ExtensionMethod::RemoteConfigAsString("RE_USE") == "1" && WebRequest::HasAddresses();
    state.isCheckEnableRealEvent = true;
    co_await NextFrame();
}

Routine CheckMinVersion() {
    State& state = Real();
    state.isCheckNeedUpdate = false;
    const std::string minimum = Statics::ExtensionMethod::RemoteConfigAsString("RE_MV");
    const std::string store = Statics::ExtensionMethod::RemoteConfigAsString("USPATH_A");
    // Without a minimum version or a store address there is nothing to ask of the player; "0"
    // counts as unset for both.
    if (minimum.empty() || minimum == "0" || store.empty() || store == "0") {
        state.isNeedUpdate = false;
    } else {
        const std::vector<std::string> wanted = Split(minimum, '.'), ours = Split(version, '.');
        if (wanted.size() != ours.size()) {
            state.isNeedUpdate = false;
        } else {
            // Compares from the leading part and lets the first difference decide. A minimum of
            // 1.4.0 against 1.3.9 asks for an update at the second part, 4 over 3; against 2.0.0
            // the loop ends at the first part.
            for (size_t part = 0; part < wanted.size(); ++part) {
                const int want = ParseInt(wanted[part]).value_or(0), have = ParseInt(ours[part]).value_or(0);
                if (want < have) break;
                if (want > have) {
                    state.isNeedUpdate = true;
                    UpdateNotifyHelper::ShowPopup({Game(), [store](UpdateNotifyHelper::EResult result) {
                                                       if (result != UpdateNotifyHelper::EResult::NotNow)
                                                           SafeOpenURL::Open(store);
                                                   }});
                    break;
                }
            }
        }
    }
    state.isCheckNeedUpdate = true;
    co_return;
}

Routine CheckNetwork() {
    while (true) {
        const bool reachable = IsNetworkReachable();
        // isOnNetwork holds the last state that was dealt with, so only a change acts. Init raises
        // it too, and then the first pass here has nothing to do.
        if (reachable && !Real().isOnNetwork) {
            if (!Real().isInit)
                co_await App::Coroutine(Game().Hooks().OpenRealEvent());
            else
                OpenButton();
            Real().isOnNetwork = true;
        } else if (!reachable && Real().isOnNetwork) {
            Close();
            // Has to follow Close, which shows the button again.
            CloseButton();
            Real().isOnNetwork = false;
        }
        co_await WaitForSeconds(TICK_SECONDS);
    }
}

Routine Init() {
    if (!IsNetworkReachable()) {
        Real().isOnNetwork = false;
        co_return;
    }
    Real().isOnNetwork = true;
    if (Real().isInit) co_return;
    // The cache is read once per run; reading it again would overwrite an entry changed since
    // then.
    if (!Real().isLoad) {
        LoadCache();
        Real().isLoad = true;
    }
    co_await CheckSeasonStart();
    State& state = Real();
    if (!state.coUpdate) state.coUpdate = App::Coroutine(Co_Update());
    // Another call may have finished the setup while this one waited for the server.
    if (state.isInit) co_return;

    if (!state.isSeason) {
        // A season that the server says is over takes its entry with it; one that is not heard of keeps it, for the
        // next look.
        if (HasServerAnswered()) ClearEntry();
        // With no running season, the cached one is taken up again to see whether its results can
        // still be shown.
        state.currentSeasonId = state.cachedSeasonId;
        state.endDateTime = state.cachedEndDateTime;
        state.currentDateTime = User::UtcNow();
        co_await CheckLastSeasonEnd(true);
        if (!Real().isLastSeasonEnd) {
            // There is nothing to show, so no screens or button are made. Init still counts as
            // done, which lets Co_Update start its periodic checks.
            Real().isInit = true;
            co_return;
        }
    } else {
        // An entry cached for another season must not carry over: with a cached id of 2, round 3
        // keeps it and round 4 drops it.
        if (WebRequest::Rounds() - 1 != state.cachedSeasonId) ClearEntry();
        TakeSeasonFromServer();
    }

    State& ready = Real();
    // The screens are built once per run and kept. The entry screen comes first because the main
    // screen is handed a share of it.
    if (!ready.entryComplete) {
        ready.entryComplete = std::make_shared<RealEventEntryComplete>();
        ready.entryComplete->Init(Close);
    }
    if (!ready.main) {
        ready.main = std::make_unique<RealEventMain>(ready.entryComplete);
        ready.main->Init(Close);
    }
    ready.isCompleteQuest = ready.main->IsCompleteQuest();
    if (ready.isCompleteQuest) ReportSeasonComplete();
    InitButton();
    SaveToCache();
    // Set last, since Co_Update may pass its first wait as soon as this is true.
    ready.isInit = true;
}

Routine Open(bool isCheckInit) {
    if (isCheckInit) co_await Init();
    State& state = Real();
    // Outside a season and its results there is nothing to open. Otherwise a player who has
    // applied gets the entry screen and the rest get the main one.
    if (!state.isSeason && !state.isLastSeasonEnd) co_return;
    if (state.isApply && state.entryComplete)
        state.entryComplete->Open();
    else if (state.main)
        state.main->Open();
}

Routine OpenAtAppOpen() {
    co_await NextFrame();
    co_await Init();
    State& state = Real();
    // A player who has applied or finished the quest is not interrupted at launch and gets just
    // the button. In a season others see the screen at once; in the results window they get the
    // button too.
    if (state.isApply || state.isCompleteQuest) {
        !state.isSeason && !state.isLastSeasonEnd ? CloseButton() : OpenButton();
    } else if (state.isSeason) {
        App::Coroutine(Open(false));
    } else if (state.isLastSeasonEnd) {
        OpenButton();
    }
}

void Close() {
    State& state = Real();
    if (state.entryComplete) state.entryComplete->Close();
    if (state.main) state.main->Close();
    OpenButton();
    // Once the result has been looked at, closing the screens ends the event for this player. Exit
    // must be given false here: with true it would call Close again while isLastSeasonEnd is still
    // set, and the two would call each other without end.
    if (state.isCheckLastResult && state.isLastSeasonEnd) Exit(false);
}

void Exit(bool isClosePopup) {
    if (isClosePopup) Close();
    // Close brings the button back, so it is hidden only after that.
    CloseButton();
    State& state = Real();
    ClearEntry();
    state.email.clear();
    state.currentSeasonId = -1;
    // Saved below along with the id of -1, so that the next run's LoadCache finds no season whose
    // results could be shown.
    state.endDateTime = DateTime::MinValue();
    state.isSeason = state.isLastSeasonEnd = false;
    SaveToCache();
}

void OpenButton() {
    // The button is missing until InitButton has succeeded; until then isOpen stays as it was.
    if (!Real().view) return;
    Real().view->Open();
    Real().isOpen = true;
}

void CloseButton() {
    if (!Real().view) return;
    Real().view->Close();
    Real().isOpen = false;
}

void SaveToCache() {
    FileIOUtil::Save(CACHE_FILENAME, JsonText(Json{{JNN_ARRAY, Json::array({ToJsonClass()})}}), USE_ENCRYPT,
                     USE_ENCRYPT, true);
}

// Sends the completion once per season: id 2 is reported as Season_3 and remembered in the
// preferences under Complete_Season_3, which stops later calls, also in later runs.
void ReportSeasonComplete() {
    const int season = Real().currentSeasonId + 1;
    if (Real().currentSeasonId < 0 || HasCompleteSeasonBeenReported(season)) return;
    AnalyticsSender::DesignEvent().SendEvent({"RealEvent", "Complete", Format("Season_{0}", season)});
    Preferences::SetBool(Format("Complete_Season_{0}", season), true);
}

// Co_Update adds a second per pass, so time during which the app is suspended is missing from the
// event clock. Coming back fetches the time anew, but only once Init is done, for a checked US
// player, with the event enabled and no update pending.
void OnApplicationFocus() {
    const State& state = Real();
    if (!state.isInit || state.isSynchronizing || !state.enableRealEvent || !WebRequest::IsCheckCountryType() ||
        WebRequest::CountryCode() != ECountryType::US || state.isNeedUpdate)
        return;
    App::Coroutine(Synchronize());
}

bool IsNeedUpdate() { return Real().isNeedUpdate; }
bool IsCheckNeedUpdate() { return Real().isCheckNeedUpdate; }
bool EnableRealEvent() { return Real().enableRealEvent; }
bool IsCheckEnableRealEvent() { return Real().isCheckEnableRealEvent; }
bool IsInit() { return Real().isInit; }
int CurrentSeasonId() { return Real().currentSeasonId; }
bool IsFirstSeason() { return Real().currentSeasonId == 0; }
bool IsSeason() { return Real().isSeason; }
bool IsLastSeasonEnd() { return Real().isLastSeasonEnd; }
DateTime EndDateTime() { return Real().endDateTime; }
DateTime CurrentDateTime() { return Real().currentDateTime; }
bool IsOpen() { return Real().isOpen; }
int WaitingMinute() { return Real().waitingMinute; }
int LastSeasonEndMinute() { return Real().lastSeasonEndMinute; }
Event<TimeSpan>& TimeEvent() { return Real().timeEvent; }
const std::string& Email() { return Real().email; }
// This setter and those for the tickets and the application change memory only; a caller that
// wants the entry to last must call SaveToCache afterwards.
void SetEmail(std::string email) { Real().email = std::move(email); }
int RewardTicket() { return Real().rewardTicket; }
void SetRewardTicket(int count) { Real().rewardTicket = count; }
bool IsApply() { return Real().isApply; }
void SetIsApply(bool apply) { Real().isApply = apply; }
bool IsCheckLastResult() { return Real().isCheckLastResult; }
void SetIsCheckLastResult(bool checked) { Real().isCheckLastResult = checked; }
// A wait that Co_Update has already begun keeps its old length; the new value counts from the next
// one.
void ServerCheckTimeTest(int seconds) { Real().serverCheckTime = seconds; }
void LastSeasonEndMinuteTest(int minutes) { Real().lastSeasonEndMinute = minutes; }
void WaitingMinuteTest(int minutes) { Real().waitingMinute = minutes; }

}  // namespace RealEventManager
