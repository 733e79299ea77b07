/*
 * Declares the popup's linked controls, its two layouts and the records of its rows. The quest
 * manager hands over the whole list when it sets a stage up, and a single quest when its count
 * changes or its reward is claimed; the popup keeps only the rows and asks a row for its quest.
 */
#pragma once

#include <map>
#include <vector>

#include "framework/gameplay/pool_kinds.h"
#include "ui/hud/hosted_popup.h"

class Button;
class EventStageQuestFormView;
class EventStageQuestInst;
class RectTransform;
class TextLabel;

// The postcard in front of an event stage: its name, greeting and time left, a row for each quest, and the way in.
class EventPopupView : public HostedPopup {
public:
    // Each value comes as a pair, for the short and the long layout; the bottom text has the same
    // place in both.
    static constexpr float BOTTOM_SCALE = 144, BOTTOM_SCALE_FIVE_MORE = 200;
    static constexpr Vec3 BOTTOM_TEXT_POSITION{0, -344, 0}, BOTTOM_TEXT_POSITION_FIVE_MORE{0, -344, 0};
    static constexpr Vec3 ENTER_CONDITION_POSITION{0, 6, 0}, ENTER_CONDITION_POSITION_FIVE_MORE{0, 23, 0};
    static constexpr Vec3 ENTER_POSITION{0, 6, 0}, ENTER_POSITION_FIVE_MORE{0, 20, 0};
    static constexpr int ROWS_BEFORE_SCROLLING = 5;

    Ref<RectTransform> RTF_Content, RT_Viewport;
    Ref<Button> BTN_StageEnter;
    Ref<TextLabel> _titleText, _descText, _timeText, _greetingText;
    Ref<GameObject> GO_EnterCondition, GO_EnterButton, GO_EventGreeting;
    Ref<Transform> TR_EnterCondition, TR_Enter, TR_Bottom;
    LINKS(RTF_Content, RT_Viewport, BTN_StageEnter, _titleText, _descText, _timeText, _greetingText, GO_EnterCondition,
          GO_EnterButton, GO_EventGreeting, TR_EnterCondition, TR_Enter, TR_Bottom)

    // The stage it stands in front of, from when it is built.
    int stageId = -1;

    int StageId() const { return stageId; }
    void Awake() override;
    void Open(int stageId) override;
    void RefreshTimer(std::string_view time) override;
    void Refresh(const std::vector<EventStageQuestInst*>& insts);
    void Refresh(const EventStageQuestInst& inst);
    void CheckAnyoneCompleteQuest();
    void OnButtonEvent(const Ref<Button>& button);

private:
    void Init(int stageId);
    bool IsShowing(const std::vector<EventStageQuestInst*>& insts) const;
    void ClearQuestFormViews();
    void Layout(bool isLong);
    void SetButton();

    // _isInit lets the stage be set only once; _lockedButtons holds from a stage change to the
    // next Open.
    bool _isInit = false, _lockedButtons = false;
    int _questCount = 0;
    std::map<int, Ref<EventStageQuestFormView>> _questFormViewList;
    // Runs in step with _questFormPrefabList: the same index gives a row's quest id and the pool
    // it goes back to.
    std::vector<int> _questFormIdList;
    std::vector<UIPrefab> _questFormPrefabList;
};
