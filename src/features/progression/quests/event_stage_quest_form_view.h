#pragma once

#include "engine/engine.h"
#include "statics/vocabulary/quest_types.h"
#include "statics/vocabulary/reward_type.h"

class Button;
class EventStageQuestInst;
class Image;
class RectTransform;
class Slider;
class TextLabel;
namespace Statics {
struct Skin;
}

// One row of an event stage's popup: the quest's picture, title and progress, its reward, and the claim.
class EventStageQuestFormView : public Component {
public:
    // Within the reward's box, over its ribbon.
    static constexpr Vec3 REWARD_POSITION_HAS_RIBBON{0, 12, 0};
    static constexpr Vec2 MONEY_REWARD_SIZE{76, 76}, REWARD_SIZE{92, 92};

    Ref<Image> _questImage, _rewardImage, _buttonImage;
    Ref<TextLabel> _questImageText, _questTitleText, _questValueText, _rewardText, TMP_ClaimButton;
    Ref<Slider> _questSlider;
    Ref<Transform> TR_Reward;
    Ref<RectTransform> RTF_Reward;
    Ref<GameObject> GO_RewardRibon, GO_Completed;
    Ref<Button> _button;
    LINKS(_questImage, _rewardImage, _buttonImage, _questImageText, _questTitleText, _questValueText, _rewardText,
          TMP_ClaimButton, _questSlider, TR_Reward, RTF_Reward, GO_RewardRibon, GO_Completed, _button)

    // After every refresh, and after a claim's effect.
    Callback<> RefreshEvent;

    void Awake() override;
    void OnDestroy() override;
    virtual void Init(EventStageQuestInst& inst);
    virtual void CheckLocaleChange() {}
    virtual void Refresh();
    virtual void OnButtonEvent(const Ref<Button>& button);
    virtual EQuestState GetQuestState() const;
    const Ref<EventStageQuestInst>& Quest() const { return _questInst; }

protected:
    void PlaceReward(Vec2 size);

    Ref<EventStageQuestInst> _questInst;
    float _rewardValue = 0;
    bool _lockedButtons = false;

private:
    void ShowMoneyIcon();
    void FlyReward(ERewardType type, int value) const;
};

// A row whose reward is a skin, with the skin's abilities.
class QuestFormViewForSkin : public EventStageQuestFormView {
public:
    Ref<TextLabel> _abilityText;
    LINKS(_abilityText)

    void Init(EventStageQuestInst& inst) override;
    void CheckLocaleChange() override;

private:
    const Statics::Skin* _skinData = nullptr;
};
