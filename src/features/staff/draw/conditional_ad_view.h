#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "features/staff/draw/conditional_ad.h"

class Button;
class Image;
class TextLabel;

// The ad draw's button: the free mark, or the uses left with the ad icon, or the time until it can be used again.
class ConditionalAdView : public Component {
public:
    Ref<Button> BTN_AD;
    Ref<Image> IMG_Button;
    Ref<GameObject> GO_ReadyState, GO_CoolTimeAndNoRemainState;
    Ref<GameObject> GO_Employment;
    Ref<TextLabel> TMP_Employment, TMP_Time, TMP_AdCount;
    Ref<GameObject> GO_Free, GO_Icon;
    std::vector<Ref<GameObject>> GO_Reddot;
    LINKS(BTN_AD, IMG_Button, GO_ReadyState, GO_CoolTimeAndNoRemainState, TMP_Time, TMP_AdCount, GO_Free, GO_Icon)

    void Init(Callback<> adAction);
    void Refresh(EConditionAdState state, const ConditionalAdViewModel& viewModel);
    void RefreshTimer(EConditionAdState state, const ConditionalAdViewModel& viewModel);
    void OnButtonEvent(const Ref<Button>& button);

    bool IsLockButton() const { return _isLockButton; }
    // A lock lasts one frame.
    void SetLockButton(bool isLock);

private:
    Routine Unlock();
    void SetButtonEnabled(bool enabled);
    void ShowRedDots(bool shown);

    EConditionAdState _currentState = EConditionAdState::Total;
    Callback<> _adAction;
    bool _isLockButton = false;
};
