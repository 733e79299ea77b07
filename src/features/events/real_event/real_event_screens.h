#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/assets.h"
#include "features/events/real_event/real_event_quests.h"
#include "ui/kit/views/ui_base.h"

class CanvasGroup;
class Image;
class InputField;
class Slider;
class TextLabel;

// Base of the real-prize event's screens: shown and hidden whole, refreshed when it opens and when the season turns.
class RealEventView : public UIBase {
public:
    using Action = std::function<void()>;

    virtual void Refresh() {}
    virtual void Next() {}
    virtual void Open();
    virtual void Close();
    bool IsShown() const { return gameObject->ActiveSelf(); }

protected:
    // Two groups of lights that take turns, once a second, while the screen shows.
    void StartLights(const std::vector<Ref<CanvasGroup>>& lights);
    void StopLights();
    // The countdown of the event, written into the label while this view lives.
    void FollowCountdown(const Ref<TextLabel>& label);

private:
    Routine Lights(std::vector<Ref<CanvasGroup>> lights);
    RoutineHandle _lights;
};

// The event's button in the HUD, with the season's countdown.
class RealEventButtonView : public RealEventView {
public:
    static constexpr const char* KEY_REDDOT_ACTIVE = "k_red_a";

    Ref<Button> BTN_Open;
    Ref<TextLabel> TMP_Timer;
    Ref<GameObject> GO_Reddot;
    std::vector<Ref<CanvasGroup>> CG_Lights;
    LINKS(BTN_Open, TMP_Timer, GO_Reddot, CG_Lights)

    void Init(Action click);
    void Open() override;
    void Close() override;
    using RealEventView::Refresh;
    void Refresh(bool isActiveReddot);
    void OnButtonEvent(Ref<Button> button) override;

private:
    Action _click;
    bool _isInit = false, _isPlaced = false;
};

// One quest's progress on the main screen.
class RealEventQuestFormView : public Component {
public:
    Ref<Slider> _slider;
    Ref<GameObject> GO_SliderHandle;
    Ref<TextLabel> TMP_Percent, TMP_Value;
    LINKS(_slider, GO_SliderHandle, TMP_Percent, TMP_Value)

    // Hears whether the quest is done, after every refresh.
    std::function<void(bool)> RefreshEvent;

    void Init(const std::shared_ptr<RealEventQuestInst>& quest);
    void Refresh(const RealEventQuestInst& quest);
    EQuestState GetQuestState() const;

private:
    std::shared_ptr<RealEventQuestInst> _questInst;
};

class RealEventMain;

// The season's screen: its number and countdown, the quest, and the ways on to the entry and the results.
class RealEventMainView : public RealEventView {
public:
    static constexpr const char *PREV_RESULT_REDDOT_KEY = "prv_r_r_k", *LAST_RESULT_REDDOT_KEY = "last_r_r_k";
    static constexpr Color ACTIVE_CLAIM_COLOR = Color::Hex(0x00B54D), INACTIVE_CLAIM_COLOR = Color::Hex(0x787878);
    static constexpr Vec2 CLAIM_POITION{132, 144}, FIRST_SEASON_CLAIM_POITION{0, 144};

    Ref<RealEventQuestFormView> _questForm;
    Ref<Button> BTN_Close, BTN_Share, BTN_Info, BTN_Claim, BTN_PrevResult, BTN_LastResult;
    Ref<TextLabel> TMP_Season, TMP_Time, TMP_PrevSeason, TMP_LastSeason;
    Ref<GameObject> GO_Open, Go_Close, GO_PrevResultReddot, GO_LastResultReddot;
    Ref<Image> Img_Claim, Img_Half_Claim;
    SpritePtr Sprite_Active_Claim, Sprite_InActive_Claim;
    Ref<RectTransform> RTR_Claim;
    std::vector<Ref<CanvasGroup>> CG_Lights;
    LINKS(_questForm, BTN_Close, BTN_Share, BTN_Info, BTN_Claim, BTN_PrevResult, BTN_LastResult, TMP_Season, TMP_Time,
          TMP_PrevSeason, TMP_LastSeason, GO_Open, Go_Close, GO_PrevResultReddot, GO_LastResultReddot, Img_Claim,
          Img_Half_Claim, Sprite_Active_Claim, Sprite_InActive_Claim, RTR_Claim, CG_Lights)

    struct Actions {
        Action close, claim, openInfo, share, prevResult, lastResult;
    };
    void Init(Actions actions);
    using RealEventView::Refresh;
    void Refresh() override;
    void Refresh(const std::vector<std::shared_ptr<RealEventQuestInst>>& quests);
    void Refresh(const RealEventQuestInst& quest);
    void OnButtonEvent(Ref<Button> button) override;
    void Open() override;
    void Close() override;
    void Next() override { Refresh(); }
    // Whether the player entered the last season's draw, which puts its result's button beside the claim.
    void SetTookPartInPrevious(bool tookPart) { _tookPartInPrevious = tookPart; }

private:
    void OnCompleteQuest(bool isComplete);

    Actions _actions;
    std::map<int, Ref<RealEventQuestFormView>> _forms;
    bool _isInit = false, _tookPartInPrevious = false;
};

// Where the player gives the e-mail address of the partner app's account.
class RealEventEntryView : public RealEventView {
public:
    Ref<InputField> _emailField;
    Ref<Button> BTN_Icon, BTN_Submit, BTN_Close, BTN_Info;
    SpritePtr Sprite_Active_Claim, Sprite_InActive_Claim;
    LINKS(_emailField, BTN_Icon, BTN_Submit, BTN_Close, BTN_Info, Sprite_Active_Claim, Sprite_InActive_Claim)

    struct Actions {
        Action link, submit, close, openInfo;
        std::function<void(const std::string&)> enterEmail;
    };
    void Init(Actions actions);
    void Refresh() override;
    void Next() override;
    void OnButtonEvent(Ref<Button> button) override;

private:
    void OnInfutFieldEvent(const std::string& text);
    void SetSubmitActive(bool active);

    Actions _actions;
};

// A screen with its closing buttons and, for some, the event's or its own countdown: the entry's confirmation, the
// three information pages and the wait for a draw.
class RealEventNoticeView : public RealEventView {
public:
    Ref<Button> BTN_Close, BTN_Close2;
    Ref<TextLabel> TMP_Timer;
    LINKS(BTN_Close)

    void Init(Action close, bool followsEvent, bool closesOnNext);
    void Next() override;
    void OnButtonEvent(Ref<Button> button) override;

private:
    Action _close;
    bool _closesOnNext = false;
};
using RealEventEntryCompleteView = RealEventNoticeView;
using RealEventEntryInfoView = RealEventNoticeView;
using RealEventMainInfoView = RealEventNoticeView;
using RealEventResultSuccessInfoView = RealEventNoticeView;
using RealEventResultWaitingView = RealEventNoticeView;

// Asks the player to look at the last season's draw before entering this one's.
class RealEventResultNoticeView : public RealEventView {
public:
    Ref<TextLabel> TMP_Season, TMP_Message, TMP_SeasonButton;
    Ref<Button> BTN_Result;
    LINKS(TMP_Season, TMP_Message, TMP_SeasonButton, BTN_Result)

    void Init(Action result) { _result = std::move(result); }
    void Refresh() override;
    void Open() override;
    void Next() override { Close(); }
    void OnButtonEvent(Ref<Button> button) override;

private:
    Action _result;
};

// The draw's outcome: won, with the way to the prize in the partner's app, or not.
class RealEventResultView : public RealEventView {
public:
    Ref<Button> BTN_Claim, BTN_Info, BTN_Close, BTN_Last_Close;
    Ref<TextLabel> TMP_Season, TMP_LastSeason;
    Ref<GameObject> GO_Contents, GO_LastContents;
    std::vector<Ref<CanvasGroup>> CG_Lights;
    LINKS(BTN_Close, TMP_Season)

    void Init(Action claim, Action info, Action close);
    void Refresh() override;
    void Open() override;
    void Close() override;
    void Next() override;
    void OnButtonEvent(Ref<Button> button) override;

private:
    Action _claim, _info, _close;
};
using RealEventResultSuccessView = RealEventResultView;
using RealEventResultFailView = RealEventResultView;

// The screens' controllers, made once for the run.
class RealEventEntryComplete;

class RealEventMain {
public:
    static constexpr const char *PATH = "UI/RealEvent/RealEventMainView", *CHECK_RESULT_KEY = "check_r_k_n",
                                *CHECK_OPEN_RESULT_KEY = "check_o_r_k_n";

    explicit RealEventMain(std::shared_ptr<RealEventEntryComplete> entryComplete);
    ~RealEventMain();

    void Init(std::function<void()> close);
    void Open();
    void Close();
    void Next();
    bool IsCompleteQuest() const;
    bool IsApplyPrevEvent() const { return _isApplyPrevEvent; }
    Ref<RealEventMainView> View() const { return _view; }

    void CheckPrevResult();
    void CheckLastResult();

private:
    struct Screens;

    void Claim();
    void Submit();
    void Share();
    void OpenInfo();
    void OpenResultNotice();
    void SetWaitTime();
    static void ClaimPrize();
    Routine WaitApplyCheck(bool isOpen);
    Routine WaitSubmit();
    Routine WaitCheckResult(int seasonId);
    Routine WaitingClock();

    Ref<RealEventMainView> _view;
    std::shared_ptr<RealEventEntryComplete> _entryComplete;
    std::unique_ptr<Screens> _screens;
    std::function<void()> _closeAction;
    bool _isInit = false, _isCheckingResult = false, _isApplyPrevEvent = false;
};

class RealEventEntryComplete {
public:
    static constexpr const char* PATH = "UI/RealEvent/RealEventEntryCompleteView";

    void Init(std::function<void()> close);
    void Open();
    void Close();
    void Next();
    Ref<RealEventEntryCompleteView> View() const { return _view; }

private:
    Ref<RealEventEntryCompleteView> _view;
    std::function<void()> _closeAction;
    bool _isInit = false;
};

// The paths of the other screens.
namespace RealEventPaths {
inline constexpr const char *ENTRY = "UI/RealEvent/RealEventEntryView",
                            *ENTRY_INFO = "UI/RealEvent/RealEventEntryInfoView",
                            *MAIN_INFO = "UI/RealEvent/RealEventMainInfoView",
                            *RESULT_NOTICE = "UI/RealEvent/RealEventResultNoticeView",
                            *RESULT_WAITING = "UI/RealEvent/RealEventResultWaitingView",
                            *RESULT_SUCCESS = "UI/RealEvent/RealEventResultSuccessView",
                            *RESULT_SUCCESS_INFO = "UI/RealEvent/RealEventResultSuccessInfoView",
                            *RESULT_FAIL = "UI/RealEvent/RealEventResultFailView";
}  // namespace RealEventPaths
