#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "statics/vocabulary/quest_types.h"
#include "statics/vocabulary/reward_type.h"

class Button;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class RollingQuestInst;
class ScrollRect;
class Slider;
class TextLabel;

// One quest's row on the panel: its reward, its claim, and marks for done and to come.
class RollingQuestInstView : public Component {
public:
    Ref<Image> Img_Bg, Img_RewardIcon, Img_Claim, Img_QuestIcon;
    Ref<GameObject> Go_BgTwinkle, Go_Lock, Go_NextQuest, Go_RewardedCheck;
    Ref<Transform> TF_Reward;
    Ref<TextLabel> Tmp_RewardValue, Tmp_Title, Tmp_Count;
    // The count on its way to the target, as a checklist shows it.
    Ref<Slider> Sld_Count;
    Ref<Button> Btn_Claim;
    LINKS(Img_Bg, Img_RewardIcon, Img_Claim, Img_QuestIcon, Go_BgTwinkle, Go_Lock, Go_NextQuest, Go_RewardedCheck,
          TF_Reward, Tmp_RewardValue, Tmp_Title, Tmp_Count, Sld_Count, Btn_Claim)

    Callback<> ClaimEvent;

    void Init();
    void OnDestroy() override;
    void Refresh(const RollingQuestInst& quest, float delay);
    void Refresh(const RollingQuestInst& quest);
    void SetReward(ERewardType type, int value);
    void PlayEffect() const;
    Ref<RectTransform> ThisRectTransform() const;

private:
    Routine RefreshLater(Ref<RollingQuestInst> quest, float delay);

    bool _isInit = false;
    ERewardType _rewardType{};
    int _rewardValue = 0;
};

// The HUD's quest button: the current quest's picture, its progress and a red dot once it can be claimed.
class RollingQuestButtonView : public Component {
public:
    static constexpr const char* PATH = "UI/RollingQuest/RollingQuestButtonView";
    // Apart from the real-prize event's button, which keeps its own red dot.
    static constexpr std::string_view KEY_REDDOT_ACTIVE = "k_red_a_rolling_quest";
    static constexpr float SLIDE_SECONDS = 0.5f, PUNCH_SECONDS = 0.5f;

    Ref<Button> BTN_Open;
    Ref<GameObject> GO_Reddot;
    // One for each kind of quest, the first for DELIVERY.
    std::vector<Ref<GameObject>> GO_Main;
    Ref<Transform> TF_Slider;
    Ref<Slider> _slider;
    Ref<TextLabel> TMP_Progress;
    LINKS(BTN_Open, GO_Reddot, GO_Main, TF_Slider, _slider, TMP_Progress)

    Callback<> OpenEvent;

    void Init();
    // Keeps the list itself, not a copy, so that it follows the rotation. The first call counts.
    void Set(const std::vector<RollingQuestInst*>& insts);
    void Refresh(bool isInit, bool isViewOpen);
    void RefreshCount(const RollingQuestInst& quest, bool isViewOpen);
    void RefreshRedDot(bool active);
    void Open();
    void Close();
    bool IsShown() const { return gameObject->ActiveSelf(); }
    void OnButtonEvent(const Ref<Button>& button);

private:
    void SlideAnimation(float start, float end, float max, float duration);
    void RefreshText(float value, float max);

    bool _isInit = false, _isPlaced = false;
    Vec3 _sliderScale{1};
    // The manager's own list, which it keeps in rotation order: the current quest first.
    const std::vector<RollingQuestInst*>* _insts = nullptr;
};

// The quest panel: the current quest, and the whole list as a checklist that slides the claimed quest to its end.
class RollingQuestView : public Component {
public:
    static constexpr const char* PATH = "UI/RollingQuest/RollingQuestView";
    static constexpr float MOVE_ANIMATION_TIME = 0.3f;
    static constexpr float INST_POSITION = 8;
    static constexpr Vec2 INST_GAP{210, 183};
    static constexpr float FRAME_TARGET_POSITION_Y = -200, SLIDE_OUT_X = 1000;
    // The list stays at its top: pulled further than this, it springs back in that time.
    static constexpr float SCROLL_LOCK_DISTANCE = 10, SCROLL_BACK_SECONDS = 0.25f;

    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvas;
    Ref<RectTransform> RTF_Frame, _instListParents;
    Ref<TextLabel> TMP_QuestName, TMP_Progress;
    std::vector<Ref<GameObject>> GO_Main;
    Ref<Image> IMG_QuestIcon;
    Ref<Slider> _slider;
    Ref<Button> BTN_Close;
    Ref<ScrollRect> _scrollRect;
    // Sparkles over the frame once it is back from showing a new kind of quest.
    Ref<ParticleSystem> PS_Twinkle;
    LINKS(canvasGroup, canvas, RTF_Frame, _instListParents, TMP_QuestName, TMP_Progress, GO_Main, IMG_QuestIcon,
          _slider, BTN_Close, _scrollRect, PS_Twinkle)

    Callback<> CloseEvent;

    void Init();
    // Keeps the list itself, not a copy, so that it follows the rotation. The first call counts.
    void Set(const std::vector<RollingQuestInst*>& insts);
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    // Whether any quest panel stands open over the world.
    static bool IsAnyOpen() { return openCount > 0; }
    void OnDestroy() override;
    void Refresh(bool isRefreshInst);
    void RefreshCount(const RollingQuestInst& quest);
    void PlayRewardEffect();
    void OnValueChanged();

private:
    static inline int openCount = 0;
    void SetOpen(bool isOpen);
    void PlayRefreshAnimation();
    void RestartTwinkle();
    void Complete();
    void SetOrderInsts();

    bool _isInit = false, _isOpen = false, _isPlayingAnimation = false, _isScrollingBack = false;
    // The manager's own list, which it keeps in rotation order: the current quest first.
    const std::vector<RollingQuestInst*>* _insts = nullptr;
    RollingQuestInst *_prevInst = nullptr, *_curInst = nullptr;
};
