/*
 * Makes buttons fire on touch, open a link or bounce on a click. The two components hook their
 * button's onClick in Awake, while FastButton raises it itself.
 */
#include "ui/kit/views/button_behaviours.h"

#include "ui/kit/links/safe_open_url.h"

void FastButton::OnPointerDown(PointerEvent& event) {
    constexpr double SHORTEST_INTERVAL = 0.5;
    Button::OnPointerDown(event);
    // Only an accepted press resets the time: after one at 10.0, one at 10.3 is dropped and one at
    // 10.5 can fire.
    if (Time::RealNow() - _sec < SHORTEST_INTERVAL || !BeginUse()) return;
    _sec = Time::RealNow();
    onClick.Raise();
}

void SimpleOpenURLBtn::Awake() {
    button->onClick.Add(this, [this] { OnClickButton_OpenUrlEvent(button); });
}

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(const Ref<Button>& clicked) {
    if (clicked == button && !url.empty()) SafeOpenURL::Open(url);
}

void SimpleClickAnimation::Awake() {
    _orgScale = transform->LocalScale();
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Add(this, &SimpleClickAnimation::OnClickButton);
}

void SimpleClickAnimation::OnClickButton() {
    if (!gameObject->ActiveInHierarchy()) return;
    _coPlayAnimation.Stop();
    _coPlayAnimation = StartRoutine(Bounce());
}

Routine SimpleClickAnimation::Bounce() {
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        transform->SetLocalScale(_orgScale * curve.Evaluate(timer / duration));
        co_await NextFrame();
    }
    // The last frame can stop short of the curve's end, so the scale from Awake is restored
    // exactly.
    transform->SetLocalScale(_orgScale);
}
