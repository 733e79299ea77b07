#pragma once

#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "ui/hud/ui_manager.h"

class Image;

// The small motions that the HUD's popups, buttons and icons share.
class HudMotions : public Component {
public:
    static constexpr int BOOST_GAUGE_STEP = 200;

    // Scales over a time from 0 to 1. Each ends at 1. A button that comes into a side column grows no larger than its
    // cell: grown a quarter larger, the wheel's "x2" lay over the sales challenge's rank in the cell above.
    Curve buttonShowCurve, columnButtonShowCurve, buttonBoingCurve, bounceCurveX, bounceCurveY;
    LINKS(buttonShowCurve, columnButtonShowCurve, buttonBoingCurve, bounceCurveX, bounceCurveY)

    // Scales a window in or out. The joystick rests while any is open.
    void OpenPopup(const Ref<CanvasGroup>& group, const Ref<Transform>& window);
    void ClosePopup(const Ref<CanvasGroup>& group, const Ref<Transform>& window);
    int OpenPopupCount() const;

    void ShowBtn(const Ref<RectTransform>& rect, bool inAColumn = false) {
        StartRoutine("IShowBtn", IShowBtn(rect, inAColumn ? columnButtonShowCurve : buttonShowCurve));
    }
    void BoingBtn(const Ref<RectTransform>& rect) { StartRoutine("IBoingBtn", IBoingBtn(rect)); }
    // For an icon that a flying one has reached.
    void BounceImg(const Ref<RectTransform>& rect);
    void OnAbsorbSpriteParticle(const Ref<RectTransform>& rect) { BounceImg(rect); }
    // Hides a popup's way out for a moment.
    void WaitOpenCloseButton(const Ref<GameObject>& object);

    // A fill from the image's present amount that moves in whole steps of the gauge.
    static Tween DOFillAmountStepped(const Ref<Image>& image, float endValue, float duration);

private:
    struct OpenedPopup {
        Ref<CanvasGroup> group;
        Ref<Transform> window;
    };

    Routine IShowBtn(Ref<RectTransform> rect, Curve curve);
    Routine IBoingBtn(Ref<RectTransform> rect);
    Routine Bounce(Ref<RectTransform> rect);

    std::vector<OpenedPopup> _openPopups;
    Ref<RectTransform> _bouncing;
    RoutineHandle _coImgBounce;
};
