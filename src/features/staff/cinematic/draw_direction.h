#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "features/staff/staff_manager.h"

class Button;
class DrawDirectionObjectController;
class Resume;
class TextLabel;

// What lies over the set: the prompt to touch, the touch that brings the staff in, and the skip.
class DrawDirectionView : public Component {
public:
    Ref<TextLabel> TMP_Touch;
    Ref<Button> BTN_Confirm, BTN_Skip;
    LINKS(TMP_Touch, BTN_Confirm, BTN_Skip)

    void Init(Callback<> confirmAction, Callback<> skipAction);
    void Open();
    void ShowTouchButton();
    void ShowAfterTouch();
    void CloseSkipButton();
    void PauseTouchTextTween();
    void OnButtonDown(const Ref<Button>& button);

    bool IsTouchEnabled() const;
    bool IsSkipShown() const;

private:
    static constexpr float BLINK_TIME = 1;

    bool _isInit = false;
    Callback<> _confirmAction, _skipAction;
    Tween _touchTextTween;
};

// The set of the draw's cinematic and its three steps: the file opens, the player touches, the staff walk in. Then the
// card of the last of them, from which the player confirms or draws again.
class DrawDirection : public Component {
public:
    enum class EDirectionStep { First, Second, Third };

    Ref<DrawDirectionObjectController> objects;
    Ref<Resume> resume;
    Ref<DrawDirectionView> view;
    LINKS(objects, resume, view)

    // The two re-draws say whether their request completed.
    void Init(Callback<bool&> oneDrawReAction, Callback<bool&> multiDrawReAction, Callback<> endAction);
    void Show(const std::vector<int>& sortedNewDrawStaffIds, EDrawPlaceType placeType);
    void Active();
    void InActive();
    void Close() { InActive(); }

    void PlayDirection(EDirectionStep step);
    void FirstDirection();
    void SecondDirection();
    void ThirdDirection();
    void ShowResumeDirection();
    void OnSkipDirection();
    void OnConfirmResume();
    void OnOneDraw();
    void OnMultiDraw();
    void EndDirection() { _endAction(); }

private:
    void SetResume(const std::vector<int>& ids, EDrawPlaceType placeType);
    // Closes the card only once the draw that replaces it has come about.
    void ReDraw(const Callback<bool&>& action);
    void OfferJewels() const;

    bool _isInit = false, _isActive = false;
    Callback<bool&> _oneDrawReAction, _multiDrawReAction;
    Callback<> _endAction;
};
