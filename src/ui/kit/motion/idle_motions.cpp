/*
 * Each Awake builds its tweens and gives them to Own, which stores them paused. The hooks of the
 * base class then restart, pause or kill the whole list together, so a new motion needs only an
 * Awake.
 */
#include "ui/kit/motion/idle_motions.h"

#include "engine/tween/ui_tweens.h"

void IdleMotion::OnEnable() {
    for (const Tween& tween : _tweenList) tween.Restart();
}

void IdleMotion::OnDisable() {
    for (const Tween& tween : _tweenList) tween.Pause();
}

void IdleMotion::OnDestroy() {
    for (const Tween& tween : _tweenList) tween.Kill();
}

// Paused at once, so that nothing moves until OnEnable restarts it.
void IdleMotion::Own(Tween tween) { _tweenList.push_back(tween.Id(TWEEN_ID).Pause()); }

void IdleMotion::OwnPulse(Ref<Transform> target, float scale, float seconds) {
    // The pulse starts from scale 1, whatever scale the target was placed with.
    Own(Tweens::Scale(target, scale, seconds).From(1).Linear().Yoyo());
}

void Bounce::Awake() {
    constexpr float SWOLLEN = 1.1f;
    Own(Tweens::Scale(transform, SWOLLEN, time).Yoyo());
}

void UIDeltaMove::Awake() {
    // With the default values it covers 720 units in 10 seconds, then jumps back and repeats.
    Own(Tweens::To(transform, Properties::PlaceOf(*transform), moveVector, duration).Relative().Linear().Loop());
}

void UIImageFade::Awake() {
    if (!image) image = GetComponent<Graphic>();
    Own(Tweens::Fade(image, endValue, scaleDuration).From(startValue).Linear().Yoyo());
}

void UIJump::Awake() {
    constexpr float JUMP_POWER = 3;
    Own(Tweens::Jump(transform, Properties::PlaceOf(*transform), {0, height, 0}, JUMP_POWER, 1, duration)
            .Relative()
            .Eased(Ease::OutQuad)
            .Yoyo());
}

void UIRotation::Awake() { Own(Tweens::Spin(transform, rotateVector, rotateDuration).Linear().Loop()); }

void UIScaleGroup::Awake() {
    // Does not call the base's Awake, so its own transform pulses only if it is among the targets.
    for (const Ref<Transform>& target : targets) OwnPulse(target, scaleValue, scaleDuration);
}

void UISkate::Awake() {
    const Vec3 reach(50, 35, 0);
    constexpr float FAR_SCALE = 0.9f;
    const Property& place = Properties::PlaceOf(*transform);
    const Vec3 middle = place.read(*transform).As<Vec3>();
    // Around a middle of (0, 0) this runs from (50, 35) to (-50, -35) and back, while the scale
    // below goes from 0.9 to scaleValue.
    Own(Tweens::To(transform, place, middle - reach, duration).From(middle + reach).Eased(Ease::InQuad).Yoyo());
    Own(Tweens::Scale(transform, scaleValue, duration).From(FAR_SCALE).Eased(Ease::InQuad).Yoyo());
}

void UIStraightMove::Awake() {
    const Tween move =
        Tweens::LocalMove(transform, goalPosition, MOVE_ANIMATION_TIME).From(startPosition).Eased(animationCurve);
    Own(Tweens::Sequence(this).Then(move).Wait(DELAY_TIME).Loop());
}

void UIStraightMove::OnEnable() {
    // Puts the element at its start at once, without waiting for the tween's first step.
    transform->SetLocalPosition(startPosition);
    IdleMotion::OnEnable();
}
