/*
 * Runs the scale motions of popups, buttons and icons, and the stepped fill of a gauge. Popups are
 * scaled by tweens and remembered in a list, from which OpenPopupCount works out how many are
 * still open or closing. Buttons and icons are scaled frame by frame along curves, in routines
 * that stop when their object is gone.
 */
#include "ui/hud/areas/hud_motions.h"

#include <algorithm>
#include "engine/core/time.h"
#include "engine/tween/ui_tweens.h"

namespace {

constexpr float POPUP_SECONDS = 0.2f;
constexpr float BUTTON_DELAY = 0.2f, BUTTON_SECONDS = 0.5f, BOING_DELAY = 1;
constexpr float BOUNCE_TIME = 0.2f;

Routine ScaleAlong(Ref<RectTransform> rect, Curve curve) {
    co_await WaitForSeconds(BUTTON_DELAY);
    // The object may be destroyed between frames, so it is tested on each pass. Halfway, at 0.25
    // s, the curve is read at 0.5.
    for (float time = 0; time < BUTTON_SECONDS && rect; time += Time::Delta()) {
        rect->SetLocalScale(curve.Evaluate(time / BUTTON_SECONDS));
        co_await NextFrame();
    }
    // The last pass reads the curve just short of its end, so the full size is set here.
    if (rect) rect->SetLocalScale(1);
}

Routine HideForAMoment(Ref<GameObject> object) {
    object->SetActive(false);
    co_await WaitForSeconds(UIManager::DELAY_CLOSE_BUTTON_SHOW);
    object->SetActive(true);
}

}  // namespace

HudMotions& UIManager::Motions() { return Area<HudMotions>(); }

void HudMotions::OpenPopup(const Ref<CanvasGroup>& group, const Ref<Transform>& window) {
    // Drops popups that no longer exist, and the earlier entry of this one, so that a popup opened
    // twice counts once.
    std::erase_if(_openPopups, [&](const OpenedPopup& popup) { return !popup.group || popup.group == group; });
    _openPopups.push_back({group, window});
    // A closing tween still running would switch the popup off at its end, after it was opened
    // again.
    Tweens::Kill(window);
    group->gameObject->SetActive(true);
    group->blocksRaycasts = true;
    Tweens::Scale(window, 1, POPUP_SECONDS).From(0).Unscaled();
}

void HudMotions::ClosePopup(const Ref<CanvasGroup>& group, const Ref<Transform>& window) {
    Tweens::Kill(window);
    // Input is let through from the start of the close; the popup still counts as open while its
    // window is tweening.
    group->blocksRaycasts = false;
    Tweens::Scale(window, 0, POPUP_SECONDS).Unscaled().OnComplete(group, [group] {
        group->gameObject->SetActive(false);
    });
}

// Counted from the popups themselves, so that a close whose tween is killed cannot hold the joystick for good.
int HudMotions::OpenPopupCount() const {
    return static_cast<int>(std::ranges::count_if(_openPopups, [](const OpenedPopup& popup) {
        return popup.group && popup.group->gameObject->ActiveSelf() &&
               (popup.group->blocksRaycasts || Tweens::IsTweening(popup.window));
    }));
}

Routine HudMotions::IShowBtn(Ref<RectTransform> rect, Curve curve) {
    // Hidden before the delay in ScaleAlong, so the button does not flash at full size first.
    rect->SetLocalScale(0);
    co_await ScaleAlong(rect, curve);
}

Routine HudMotions::IBoingBtn(Ref<RectTransform> rect) {
    co_await WaitForSeconds(BOING_DELAY);
    co_await ScaleAlong(rect, buttonBoingCurve);
}

void HudMotions::BounceImg(const Ref<RectTransform>& rect) {
    // An icon cut off in the middle of its bounce would keep its stretched scale, so it is set
    // back before the next one starts.
    if (_coImgBounce && _bouncing) _bouncing->SetLocalScale(1);
    _coImgBounce.Stop();
    _bouncing = rect;
    _coImgBounce = StartRoutine(Bounce(rect));
}

Routine HudMotions::Bounce(Ref<RectTransform> rect) {
    for (float time = 0; time <= BOUNCE_TIME && rect;) {
        // Time moves on before the curves are read, so the last pass reads them at their end or
        // past it and needs no reset afterwards.
        time += Time::Delta();
        const float progress = time / BOUNCE_TIME;
        rect->SetLocalScale(Vec3(bounceCurveX.Evaluate(progress), bounceCurveY.Evaluate(progress), 1));
        co_await NextFrame();
    }
}

void HudMotions::WaitOpenCloseButton(const Ref<GameObject>& object) { StartRoutine(HideForAMoment(object)); }

Tween HudMotions::DOFillAmountStepped(const Ref<Image>& image, float endValue, float duration) {
    return Tweens::Value(image, image->fillAmount, std::clamp(endValue, 0.f, 1.f), duration, [image](float amount) {
        // Rounded to the nearest of 200 steps: 0.333 becomes 67 / 200 = 0.335.
        image->fillAmount = static_cast<float>(RoundToInt(amount * BOOST_GAUGE_STEP)) / BOOST_GAUGE_STEP;
    });
}
