/*
 * Builds the event's screens from templates and runs the flow between them: HUD button, main
 * screen with its quest form, entry by email, and the results of a draw. The views show state and
 * hand clicks to callbacks; RealEventMain decides what follows, asks the server through WebRequest
 * and keeps season, email and ticket in RealEventManager. A claim leads to the entry screen, or
 * first to the previous season's result while that hasn't been seen. Screens are made hidden on
 * first need and then kept, and flags in Preferences remember what the player has already looked
 * at. RealEventMain::Init must have made the main view before Open can show it.
 */
#include "features/events/real_event/real_event_screens.h"

#include <cmath>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/web_request.h"
#include "framework/gameplay/text_helper.h"
#include "framework/log/debug_logger.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "services/analytics/analytics_sender.h"
#include "statics/locale.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "ui/kit/links/safe_open_url.h"

namespace {

// Seconds between two swaps of the lights. WaitingClock ticks with it too, so a change here also
// alters that countdown.
constexpr float LIGHT_SECONDS = 1;

// Ids count from 0, shown numbers from 1. The shown number of the previous season therefore equals
// the current id: at id 2 the player is in season 3 and the previous one is season 2. Several
// labels below pass the bare id for this reason.
int SeasonNumber() { return RealEventManager::CurrentSeasonId() + 1; }

std::string Locale(std::string_view key, int number) { return Statics::ExtensionMethod::Locale(key, number); }

std::string SeasonTitle(int number) { return Locale("RE_SEASON_TITLE", number); }

// A preference flag of a stem and a number, such as "check_r_k_n_2".
std::string FlagKey(std::string_view stem, int number) { return Format("{0}_{1}", stem, number); }

// Sends the design event once for each season, remembered under its own key.
void SendOnce(std::string_view kind) {
    // Any kind other than FirstOpen gets the claim key, so a further kind needs a key of its own
    // here or it would share the claim's flag.
    const std::string key =
        Format(kind == "FirstOpen" ? "RealEvent_FirstOpen_Season_{0}" : "Click_Claim_Season_{0}", SeasonNumber());
    if (Preferences::GetBool(key)) return;
    AnalyticsSender::DesignEvent().SendEvent({"RealEvent", std::string(kind), Format("Season_{0}", SeasonNumber())});
    Preferences::SetBool(key, true);
}

// The partner app's gift-card page, through its attribution link. Empty while the settings are.
std::string GiftCardLink() {
    const std::string host = RemoteConfigHelper::Get("RE_GIFT_HOST"), token = RemoteConfigHelper::Get("RE_GIFT_TOKEN");
    if (host.empty()) return {};
    const std::string deepLink = "fortuvo://giftCardPage?giftCardName=" + RemoteConfigHelper::Get("RE_GIFT_BRAND");
    // The deep link has its own question mark and equals sign, so it is escaped to remain a single
    // parameter of the outer link.
    return Format("{0}?adj_t={1}&adj_deep_link={2}&adj_campaign=patchora", host, token, EscapeUrl(deepLink));
}

// Builds the screen, hidden, for the rest of the run, and lets the HUD know where it covers the world.
template <class View>
Ref<View> CreateView(const char* path, std::string_view owner) {
    const Template source(path);
    const Ref<GameObject> object = source ? source.Build() : Ref<GameObject>();
    // A template that doesn't load and a root without the View component both end as a null view,
    // which each caller tests for.
    const Ref<View> view = object ? object->GetComponent<View>() : Ref<View>();
    if (!view) {
        DebugLogger::LogError(Format("[{0}.CreateView] View 생성에 실패했습니다.", owner));
        return {};
    }
    if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && Hud().occlusionChecker)
        Hud().occlusionChecker->RegisterCanvas(canvas);
    // Keeps the object through scene changes, so the references held by RealEventMain and
    // RealEventEntryComplete remain usable.
    DontDestroyOnLoad(object);
    object->SetActive(false);
    return view;
}

// A screen with nothing but its closing: made on first need, and opened.
template <class View>
struct Simple {
    Ref<View> view;

    void Open(const char* path, std::string_view owner, std::function<void(Ref<View>)> init) {
        // init runs only when the view is made, so the callbacks it binds stay for the run. If the
        // making fails, view remains null and the next Open tries again.
        if (!view && (view = CreateView<View>(path, owner))) init(view);
        if (view) view->Open();
    }
    void Next() {
        if (view) view->Next();
    }
};

}  // namespace

void RealEventView::Open() {
    if (!gameObject->ActiveSelf()) gameObject->SetActive(true);
    // Runs even when the screen is already showing, so a second Open redraws it with the current
    // season.
    Refresh();
}

void RealEventView::Close() {
    if (gameObject->ActiveSelf()) gameObject->SetActive(false);
}

void RealEventView::StartLights(const std::vector<Ref<CanvasGroup>>& lights) {
    StopLights();
    // Lights indexes the first two groups, hence the minimum of two. The routine runs on this
    // object, which must be active, so callers activate the screen before they start the lights.
    if (lights.size() >= 2 && gameObject->ActiveInHierarchy()) _lights = StartRoutine(Lights(lights));
}

void RealEventView::StopLights() { _lights.Stop(); }

// Takes the list by value because the routine goes on after the caller has returned; a reference
// could be left dangling.
Routine RealEventView::Lights(std::vector<Ref<CanvasGroup>> lights) {
    lights[0]->alpha = 1;
    lights[1]->alpha = 0;
    while (true) {
        co_await WaitForSeconds(LIGHT_SECONDS);
        // The two lights alternate, 1 and 0, then 0 and 1. Comparing with exactly 1 works because
        // only these two values are ever assigned here.
        for (const Ref<CanvasGroup>& light : lights) light->alpha = light->alpha == 1 ? 0 : 1;
    }
}

// Each call adds another listener to the shared event, so a view should call this once. The Init
// guards and the one-time init of Simple see to that.
void RealEventView::FollowCountdown(const Ref<TextLabel>& label) {
    RealEventManager::TimeEvent().Add(this, [label](TimeSpan left) {
        if (label) label->SetText(Common::Helper::GetTimer(left));
    });
}

void RealEventButtonView::Init(Action click) {
    if (_isInit) return;
    _click = std::move(click);
    FollowCountdown(TMP_Timer);
    _isInit = true;
}

void RealEventButtonView::Open() {
    // Comes before the early return, so the red dot is brought up to date even when the button is
    // already showing.
    Refresh(Preferences::GetBool(KEY_REDDOT_ACTIVE));
    if (gameObject->ActiveSelf()) return;
    // The exchange returns the old value, so the button is handed to SideIcons on the first Open
    // only.
    if (!std::exchange(_isPlaced, true)) SideIcons::HoldOfferButton(*transform);
    gameObject->SetActive(true);
    SideIcons::MoveOfferButtons(true);
    Hud().BoostIconSizeChange();
    StartLights(CG_Lights);
}

void RealEventButtonView::Close() {
    StopLights();
    // Leaves early when already hidden, so each shift of the offer buttons made by Open is undone
    // exactly once.
    if (!gameObject->ActiveSelf()) return;
    gameObject->SetActive(false);
    SideIcons::MoveOfferButtons(false);
    Hud().BoostIconSizeChange();
}

void RealEventButtonView::Refresh(bool isActiveReddot) {
    GO_Reddot->SetActive(isActiveReddot);
    // Stored as well as shown, because Open reads the same key to restore the dot, also after a
    // restart.
    Preferences::SetBool(KEY_REDDOT_ACTIVE, isActiveReddot);
}

void RealEventButtonView::OnButtonEvent(Ref<Button> button) {
    if (button != BTN_Open) return;
    _click();
    Refresh(false);
}

void RealEventQuestFormView::Init(const std::shared_ptr<RealEventQuestInst>& quest) {
    _questInst = quest;
    Refresh(*quest);
}

void RealEventQuestFormView::Refresh(const RealEventQuestInst& quest) {
    // A target of zero or less counts as full, which also avoids dividing by zero.
    const float value = quest.TargetCount > 0 ? static_cast<float>(quest.CurrentCount) / quest.TargetCount : 1;
    _slider->SetValue(value);
    TMP_Value->SetText(Format("{0}/{1}", quest.CurrentCount, quest.TargetCount));
    // Rounds up, so a little progress never shows as 0%. On a slider from 0 to 1, a count of 3 out
    // of 7 gives 42.86 and shows 43%.
    TMP_Percent->SetText(Format("{0}%", static_cast<int>(std::ceil(_slider->Value() * 100))));
    const EQuestState state = _questInst ? _questInst->StateEnum() : quest.StateEnum();
    GO_SliderHandle->SetActive(state != EQuestState::Rewarded && state != EQuestState::Complete);
    // Still true for a rewarded quest, since its count stays full, so the claim button remains
    // usable after the ticket has been given.
    if (RefreshEvent) RefreshEvent(quest.CurrentCount >= quest.TargetCount);
}

EQuestState RealEventQuestFormView::GetQuestState() const {
    return _questInst ? _questInst->StateEnum() : EQuestState::Unknown;
}

void RealEventMainView::Init(Actions actions) {
    if (_isInit) return;
    _actions = std::move(actions);
    FollowCountdown(TMP_Time);
    _isInit = true;
}

void RealEventMainView::Refresh() {
    const int number = SeasonNumber();
    TMP_Season->SetText(SeasonTitle(number));
    // Once the last season has ended the id stays on it, so the number here is that of the season
    // just finished. Only its result is offered; the claim button is hidden.
    if (RealEventManager::IsLastSeasonEnd()) {
        Go_Close->SetActive(true);
        GO_Open->SetActive(false);
        GO_LastResultReddot->SetActive(!Preferences::GetBool(FlagKey(LAST_RESULT_REDDOT_KEY, number)));
        TMP_LastSeason->SetText(Locale("RE_SEASON_NUMBER", number));
        BTN_LastResult->gameObject->SetActive(true);
        BTN_PrevResult->gameObject->SetActive(false);
        BTN_Claim->gameObject->SetActive(false);
        return;
    }
    GO_Open->SetActive(true);
    Go_Close->SetActive(false);
    Vec2 claimAt = FIRST_SEASON_CLAIM_POITION;
    // The flag comes from WaitApplyCheck, which has to set it before the screen opens, or the
    // button for the previous result would be missing.
    const bool tookPart = !RealEventManager::IsFirstSeason() && _tookPartInPrevious;
    BTN_PrevResult->gameObject->SetActive(tookPart);
    if (tookPart) {
        // The key carries the current season's number although the result is the previous one's.
        // OnButtonEvent writes the same key; if the two differed, the dot would come back.
        GO_PrevResultReddot->SetActive(!Preferences::GetBool(FlagKey(PREV_RESULT_REDDOT_KEY, number)));
        TMP_PrevSeason->SetText(Locale("RE_SEASON_NUMBER", RealEventManager::CurrentSeasonId()));
        claimAt = CLAIM_POITION;
    }
    BTN_LastResult->gameObject->SetActive(false);
    RTR_Claim->SetAnchoredPosition(claimAt);
    BTN_Claim->gameObject->SetActive(true);
}

void RealEventMainView::Refresh(const std::vector<std::shared_ptr<RealEventQuestInst>>& quests) {
    // Drops the ids of the earlier season, so a late change in one of its quests no longer redraws
    // the form.
    _forms.clear();
    for (const auto& quest : quests) {
        // One form serves all ids, so with several quests it stays bound to the last in the list.
        _forms[quest->QuestId] = _questForm;
        // Set before the form's Init, because that already refreshes and reports whether the quest
        // is complete; otherwise the claim button would miss its first state.
        _questForm->RefreshEvent = [this](bool isComplete) { OnCompleteQuest(isComplete); };
        _questForm->Init(quest);
    }
}

void RealEventMainView::Refresh(const RealEventQuestInst& quest) {
    if (const auto found = _forms.find(quest.QuestId); found != _forms.end()) found->second->Refresh(quest);
}

void RealEventMainView::OnCompleteQuest(bool isComplete) {
    BTN_Claim->SetInteractable(isComplete);
    Img_Claim->SetSprite(isComplete ? Sprite_Active_Claim : Sprite_InActive_Claim);
    Img_Half_Claim->color = isComplete ? ACTIVE_CLAIM_COLOR : INACTIVE_CLAIM_COLOR;
}

void RealEventMainView::OnButtonEvent(Ref<Button> button) {
    const int number = SeasonNumber();
    if (button == BTN_Close) return _actions.close();
    if (button == BTN_Claim) return _actions.claim();
    if (button == BTN_Share) return _actions.share();
    if (button == BTN_Info) return _actions.openInfo();
    if (button == BTN_PrevResult) {
        // Marked as seen on the click itself, before the server has answered, so the dot stays
        // away even if no result can be shown.
        Preferences::SetBool(FlagKey(PREV_RESULT_REDDOT_KEY, number), true);
        GO_PrevResultReddot->SetActive(false);
        return _actions.prevResult();
    }
    if (button == BTN_LastResult) {
        Preferences::SetBool(FlagKey(LAST_RESULT_REDDOT_KEY, number), true);
        GO_LastResultReddot->SetActive(false);
        _actions.lastResult();
    }
}

void RealEventMainView::Open() {
    RealEventView::Open();
    StartLights(CG_Lights);
}

void RealEventMainView::Close() {
    StopLights();
    RealEventView::Close();
}

void RealEventEntryView::Init(Actions actions) {
    _actions = std::move(actions);
    _emailField->onValueChanged.Add(this, [this](const std::string& text) { OnInfutFieldEvent(text); });
}

void RealEventEntryView::SetSubmitActive(bool active) {
    BTN_Submit->SetInteractable(active);
    // The button's graphic need not be an Image; then only the sprite swap is skipped.
    if (const Ref<Image> face = BTN_Submit->targetGraphic.As<Image>())
        face->SetSprite(active ? Sprite_Active_Claim : Sprite_InActive_Claim);
}

void RealEventEntryView::Refresh() {
    const std::string& email = RealEventManager::Email();
    // Fills in the address known from earlier, so such a player can submit at once. With none
    // stored, the field is left alone and the button is off.
    if (!email.empty()) _emailField->SetText(email);
    SetSubmitActive(!email.empty());
}

void RealEventEntryView::OnInfutFieldEvent(const std::string& text) {
    // Stored at each change, because WaitSubmit takes the address from RealEventManager and not
    // from this field.
    _actions.enterEmail(text);
    SetSubmitActive(!text.empty());
}

void RealEventEntryView::Next() {
    SetSubmitActive(false);
    Close();
}

void RealEventEntryView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Icon) return _actions.link();
    if (button == BTN_Submit) return _actions.submit();
    if (button == BTN_Close) return _actions.close();
    if (button == BTN_Info) return _actions.openInfo();
}

void RealEventNoticeView::Init(Action close, bool followsEvent, bool closesOnNext) {
    _close = std::move(close);
    _closesOnNext = closesOnNext;
    // The waiting screen passes false here: its timer runs to the draw's result and is written by
    // WaitingClock, and the season's countdown would overwrite it.
    if (followsEvent && TMP_Timer) FollowCountdown(TMP_Timer);
}

void RealEventNoticeView::Next() {
    if (_closesOnNext) _close();
}

void RealEventNoticeView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Close || button == BTN_Close2) _close();
}

void RealEventResultNoticeView::Refresh() {
    // The id is used as the shown number of the previous season, the one whose result is
    // announced.
    const int season = RealEventManager::CurrentSeasonId();
    TMP_Season->SetText(SeasonTitle(season));
    TMP_Message->SetText(Locale("RE_NOTICE_MESSAGE", season));
    TMP_SeasonButton->SetText(Locale("RE_SEASON_NUMBER", season));
}

void RealEventResultNoticeView::Open() { RealEventView::Open(); }

void RealEventResultNoticeView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Result) _result();
}

void RealEventResultView::Init(Action claim, Action info, Action close) {
    _claim = std::move(claim);
    _info = std::move(info);
    _close = std::move(close);
}

void RealEventResultView::Refresh() {
    const bool last = RealEventManager::IsLastSeasonEnd();
    // With the id at 2, a result opened during the season belongs to season 2; after the last
    // season has ended the id is still 2, but the result is that of season 3.
    const int number = last ? SeasonNumber() : RealEventManager::CurrentSeasonId();
    GO_Contents->SetActive(!last);
    GO_LastContents->SetActive(last);
    (last && TMP_LastSeason ? TMP_LastSeason : TMP_Season)->SetText(SeasonTitle(number));
}

void RealEventResultView::Open() {
    RealEventView::Open();
    StartLights(CG_Lights);
}

void RealEventResultView::Close() {
    StopLights();
    RealEventView::Close();
}

void RealEventResultView::Next() {
    // A result without a claim button closes when the season changes. One with the button stays
    // open, so the prize can still be claimed.
    if (!BTN_Claim) _close();
}

void RealEventResultView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Claim && _claim) return _claim();
    if (button == BTN_Info && _info) return _info();
    // Called without a test, unlike the two above, so Init must always be given a close action;
    // the losing screen passes the others empty.
    if (button == BTN_Close || button == BTN_Last_Close) _close();
}

struct RealEventMain::Screens {
    Simple<RealEventMainInfoView> mainInfo, entryInfo, successInfo;
    Simple<RealEventResultNoticeView> notice;
    Simple<RealEventResultWaitingView> waiting;
    Simple<RealEventResultSuccessView> success;
    Simple<RealEventResultFailView> fail;
    Ref<RealEventEntryView> entry;
    bool isSubmitting = false;
    // Held so that WaitCheckResult starts only one clock, however often the player looks at a
    // pending result.
    RoutineHandle waitingClock;
    DateTime waitTime;
};

RealEventMain::RealEventMain(std::shared_ptr<RealEventEntryComplete> entryComplete)
    : _entryComplete(std::move(entryComplete)), _screens(std::make_unique<Screens>()) {
    // Whether the player entered the previous season is kept only in memory. Clearing this flag
    // makes WaitApplyCheck ask the server again for each new RealEventMain, instead of trusting a
    // flag left by an earlier run.
    Preferences::SetBool(FlagKey(CHECK_OPEN_RESULT_KEY, RealEventManager::CurrentSeasonId() - 1), false);
}

// Defined here because destroying the unique_ptr needs the full Screens type, which the header
// doesn't have.
RealEventMain::~RealEventMain() = default;

void RealEventMain::Init(std::function<void()> close) {
    if (_isInit) return;
    _closeAction = std::move(close);
    _view = CreateView<RealEventMainView>(PATH, "RealEventMain");
    // Leaves _isInit false, so a later Init can try again.
    if (!_view) return;
    RealEventQuestManager::Init(_view);
    // These callbacks hold a bare this, and the view lives for the rest of the run, so this object
    // has to live as long.
    _view->Init({.close = [this] { _closeAction(); },
                 .claim = [this] { Claim(); },
                 .openInfo = [this] { OpenInfo(); },
                 .share = [this] { Share(); },
                 .prevResult = [this] { CheckPrevResult(); },
                 .lastResult = [this] { CheckLastResult(); }});
    _isCheckingResult = false;
    _isInit = true;
}

void RealEventMain::Open() {
    // The screen appears only when the routine is through, which may include waiting for the
    // server.
    if (_view) App::Coroutine(WaitApplyCheck(true));
}

void RealEventMain::Close() {
    if (_view) _view->Close();
}

void RealEventMain::Next() {
    // After the last season there is no next set of quests, so the finished ones stay as they are.
    if (!RealEventManager::IsLastSeasonEnd()) RealEventQuestManager::Next();
    App::Coroutine(WaitApplyCheck(false));
    Screens& screens = *_screens;
    screens.notice.Next();
    screens.success.Next();
    screens.fail.Next();
    screens.waiting.Next();
    if (screens.entry) screens.entry->Next();
    screens.mainInfo.Next();
}

bool RealEventMain::IsCompleteQuest() const {
    return _isInit && RealEventQuestManager::CheckQuestAllComplete(RealEventManager::CurrentSeasonId());
}

Routine RealEventMain::WaitApplyCheck(bool isOpen) {
    const int previous = RealEventManager::CurrentSeasonId() - 1;
    const std::string key = FlagKey(CHECK_OPEN_RESULT_KEY, previous);
    if (!Preferences::GetBool(key)) {
        if (RealEventManager::CurrentSeasonId() > 0) {
            co_await WebRequest::RequestEntryResult(previous, RealEventManager::Email(), false);
            const EResultCodeType code = WebRequest::EntryResultCode();
            // A result that isn't out yet also proves that the player entered; any other code
            // counts as not having taken part.
            _isApplyPrevEvent = code == EResultCodeType::SUCCESS || code == EResultCodeType::ROUND_ANNOUNCE_WAIT;
        }
        // Set whatever the code was, so the question is asked once per season and later opens
        // don't wait for the network.
        Preferences::SetBool(key, true);
    }
    if (!_view) co_return;
    // Must precede Open, whose refresh reads it to place the claim button and show the previous
    // result.
    _view->SetTookPartInPrevious(_isApplyPrevEvent);
    if (isOpen) {
        _view->Open();
        SendOnce("FirstOpen");
    } else {
        _view->Next();
    }
}

void RealEventMain::Claim() {
    SendOnce("Claim");
    const int previous = RealEventManager::CurrentSeasonId() - 1;
    // The previous result goes first. At id 2, the notice opens until WaitCheckResult has set the
    // flag for season id 1; the first season has nothing before it.
    if (RealEventManager::CurrentSeasonId() > 0 && _isApplyPrevEvent &&
        !Preferences::GetBool(FlagKey(CHECK_RESULT_KEY, previous)))
        return OpenResultNotice();
    Screens& screens = *_screens;
    if (!screens.entry && (screens.entry = CreateView<RealEventEntryView>(RealEventPaths::ENTRY, "RealEventEntry"))) {
        screens.isSubmitting = false;
        screens.entry->Init({.link = [] { SafeOpenURL::Open(GiftCardLink()); },
                             .submit = [this] { Submit(); },
                             .close = [this] { _screens->entry->Close(); },
                             .openInfo =
                                 [this] {
                                     _screens->entryInfo.Open(
                                         RealEventPaths::ENTRY_INFO, "RealEventEntryInfo",
                                         [](auto view) { view->Init([view] { view->Close(); }, false, true); });
                                 },
                             .enterEmail = [](const std::string& text) { RealEventManager::SetEmail(text); }});
    }
    if (screens.entry) screens.entry->Open();
}

void RealEventMain::Submit() {
    if (_screens->isSubmitting) return;
    App::Coroutine(WaitSubmit());
}

Routine RealEventMain::WaitSubmit() {
    _screens->isSubmitting = true;
    co_await WebRequest::RequestEntry(RealEventManager::Email());
    // On any other code the entry screen stays open with the address kept, and the player can
    // submit again.
    if (WebRequest::EntryCode() == EEntryCodeType::SUCCESS) {
        RealEventManager::SetIsApply(true);
        RealEventManager::SetRewardTicket(0);
        _screens->entry->Close();
        _entryComplete->Open();
        // Comes after both setters, so the entry and the spent ticket reach the file together.
        RealEventManager::SaveToCache();
    }
    // Cleared on success and failure alike; otherwise Submit would ignore every later tap.
    _screens->isSubmitting = false;
}

void RealEventMain::Share() {
    Platform::Current().shareSheet->Share(
        {.subject = Statics::ExtensionMethod::Locale("GAME_NAME") + "!", .link = RemoteConfigHelper::Get("RE_SHARE")},
        {});
}

void RealEventMain::OpenInfo() {
    _screens->mainInfo.Open(RealEventPaths::MAIN_INFO, "RealEventMainInfo",
                            [](auto view) { view->Init([view] { view->Close(); }, false, false); });
}

void RealEventMain::OpenResultNotice() {
    _screens->notice.Open(RealEventPaths::RESULT_NOTICE, "RealEventResultNotice",
                          [this](auto view) { view->Init([this] { CheckPrevResult(); }); });
}

void RealEventMain::CheckPrevResult() {
    // WebRequest holds one shared answer, so a second check isn't started while one is running.
    // The notice then stays open as well.
    if (_isCheckingResult) return;
    App::Coroutine(WaitCheckResult(RealEventManager::CurrentSeasonId() - 1));
    if (_screens->notice.view) _screens->notice.view->Close();
}

void RealEventMain::CheckLastResult() {
    // No step back from the id here, as it remains on the last season after that has ended.
    if (!_isCheckingResult) App::Coroutine(WaitCheckResult(RealEventManager::CurrentSeasonId()));
}

void RealEventMain::SetWaitTime() {
    // After the last season the id doesn't move on, so at id 2 both waits would use the key of id
    // 1. The suffix keeps the last draw from picking up the deadline of the one before.
    const std::string key =
        Format(RealEventManager::IsLastSeasonEnd() ? "ResultWaiting_{0}_Time_Last" : "ResultWaiting_{0}_Time",
               RealEventManager::CurrentSeasonId() - 1);
    // The deadline is fixed at the first look and then reused. With a wait of 30 minutes first
    // seen at 10:00, 10:30 is stored, and a look at 10:20 shows ten minutes left, even after a
    // restart.
    if (const auto stored = DateTime::Parse(Preferences::GetString(key))) {
        _screens->waitTime = *stored;
        return;
    }
    _screens->waitTime = RealEventManager::CurrentDateTime().AddMinutes(RealEventManager::WaitingMinute());
    Preferences::SetString(key, _screens->waitTime.ToString());
}

Routine RealEventMain::WaitingClock() {
    SetWaitTime();
    while (true) {
        const Ref<RealEventResultWaitingView> view = _screens->waiting.view;
        if (view && view->IsShown() && view->TMP_Timer) {
            // waitTime is read afresh at each tick, so a deadline set by a later check is picked
            // up by the running clock. Once it has passed, the label is empty.
            const TimeSpan left = _screens->waitTime - RealEventManager::CurrentDateTime();
            view->TMP_Timer->SetText(left > TimeSpan::Zero() ? Common::Helper::GetTimer(left) : "");
        }
        co_await WaitForSeconds(LIGHT_SECONDS);
    }
}

Routine RealEventMain::WaitCheckResult(int seasonId) {
    _isCheckingResult = true;
    co_await WebRequest::RequestEntryResult(seasonId, RealEventManager::Email(), true);
    Screens& screens = *_screens;
    // Read right after the wait, before another request can replace it. Codes other than the two
    // handled below open nothing and leave the result unseen, so it can be asked for again.
    const EResultCodeType code = WebRequest::EntryResultCode();
    // The seen flag isn't set here, so the player is led to this result again until the draw is
    // out.
    if (code == EResultCodeType::ROUND_ANNOUNCE_WAIT) {
        SetWaitTime();
        if (!screens.waitingClock) screens.waitingClock = App::Coroutine(WaitingClock());
        screens.waiting.Open(RealEventPaths::RESULT_WAITING, "RealEventResultWaiting",
                             [](auto view) { view->Init([view] { view->Close(); }, false, true); });
    } else if (code == EResultCodeType::SUCCESS) {
        const bool won = WebRequest::ResultStatus() == "PASS";
        if (won) {
            screens.success.Open(RealEventPaths::RESULT_SUCCESS, "RealEventResultSuccess", [this](auto view) {
                view->Init([] { ClaimPrize(); },
                           [this] {
                               _screens->successInfo.Open(
                                   RealEventPaths::RESULT_SUCCESS_INFO, "RealEventResultSuccessInfo",
                                   [](auto info) { info->Init([info] { info->Close(); }, false, false); });
                           },
                           [view] { view->Close(); });
            });
        } else {
            screens.fail.Open(RealEventPaths::RESULT_FAIL, "RealEventResultFail",
                              [](auto view) { view->Init({}, {}, [view] { view->Close(); }); });
            if (RealEventManager::IsLastSeasonEnd()) {
                // A loss in the last season is settled as soon as it is shown. A win is recorded
                // only in ClaimPrize, when the player goes for the prize.
                RealEventManager::SetIsCheckLastResult(true);
                RealEventManager::SaveToCache();
            }
        }
        // Win or loss, the result now counts as seen, and Claim goes straight to the entry screen.
        Preferences::SetBool(FlagKey(CHECK_RESULT_KEY, seasonId), true);
    }
    _isCheckingResult = false;
}

void RealEventMain::ClaimPrize() {
    SafeOpenURL::Open(GiftCardLink());
    // Only the last season's result is recorded in the event's file; for earlier ones the flag in
    // Preferences is enough.
    if (!RealEventManager::IsLastSeasonEnd()) return;
    RealEventManager::SetIsCheckLastResult(true);
    RealEventManager::SaveToCache();
}

void RealEventEntryComplete::Init(std::function<void()> close) {
    if (_isInit) return;
    _closeAction = std::move(close);
    _view = CreateView<RealEventEntryCompleteView>(PATH, "RealEventEntryComplete");
    if (!_view) return;
    // Passes this object's Close rather than the view's, so the button and the change of season
    // both reach _closeAction.
    _view->Init([this] { Close(); }, true, true);
    _isInit = true;
}

void RealEventEntryComplete::Open() {
    if (_view) _view->Open();
}

void RealEventEntryComplete::Close() {
    // Next closes the screen whether or not it is showing. Without this test, each change of
    // season would run _closeAction for a screen the player never saw.
    if (!_view || !_view->IsShown()) return;
    _view->Close();
    _closeAction();
}

void RealEventEntryComplete::Next() {
    if (_view) _view->Next();
}
