#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/staff_types.h"

class Button;
class ConditionalAdView;
class Image;
class Slider;
class TextLabel;

// The draw popup: one and five staff for jewels, the guarantee's gauge and grade, the chances, and the ad draw.
class DrawView : public Component {
public:
    Ref<Button> Btn_Draw, Btn_MultiDraw, Btn_ProbabilityInfo;
    Ref<Slider> _drawCountGauge;
    Ref<TextLabel> TMP_DrawCount, TMP_OneDrawCount, TMP_MultiDrawCount, TMP_OneDrawCost, TMP_MultiDrawCost;
    Ref<Image> IMG_RewardGrade;
    // Normal first.
    std::vector<SpritePtr> _rewardGradeSprites;
    Ref<ConditionalAdView> _conditionalAdView;
    LINKS(Btn_Draw, Btn_MultiDraw, Btn_ProbabilityInfo, _drawCountGauge, TMP_DrawCount, IMG_RewardGrade,
          _conditionalAdView)

    // With the new lock state.
    Event<bool> LockButtonEvent;

    // Only the first call counts.
    void Init(Callback<> drawAction, Callback<> multiDrawAction, int oneDrawCount, int oneDrawCost, int multiDrawCount,
              int multiDrawCost);
    void UnInit();
    // On the first stage the popup waits for the office to be built.
    void SetActive(bool isOpen);
    void Open();
    void Close(float time);
    void Refresh(int currentDrawCount, int rewardDrawCount, EStaffGradeType gradeType);
    void OnButtonEvent(const Ref<Button>& button);

    const Ref<ConditionalAdView>& ConditionalAdView() const { return _conditionalAdView; }
    bool IsLockButton() const { return _isLockButton; }
    // A lock lasts one frame.
    void SetLockButton(bool isLock);

private:
    Routine Unlock();

    Callback<> _drawAction, _multiDrawAction;
    bool _isInit = false, _isLockButton = false;
};
