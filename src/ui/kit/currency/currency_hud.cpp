/*
 * Ties a counter on the HUD to the icons that fly into it. CountUp starts the flight, waits for
 * the first icon to land and then feeds its caller the progress from 0 to 1 while the rest arrive.
 * Each landing comes back through OnAbsorbParticle, which bounces the icon and gives haptics at
 * limited rates.
 */
#include "ui/kit/currency/currency_hud.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/kit/currency/currency_effector.h"

namespace {

constexpr float SHORTEST_COUNT_SECONDS = 0.25f;
constexpr float BOUNCE_SCALE = 1.25f, BOUNCE_SECONDS = 0.2f;

}  // namespace

void CurrencyHUDEffects::Awake() {
    if (!fx) return;
    fx->Init();
    fx->OnAbsorbParticle.Add(this, &CurrencyHUDEffects::OnAbsorbParticle);
}

void CurrencyHUDEffects::SetAbsorbPoint_FromUI(Vec3 position) {
    if (fx) fx->SetAbsorbPoint_FromUI(position);
}

void CurrencyHUDEffects::SetSpreadPoint_FromUI(Vec3 position) {
    if (fx) fx->SetSpreadPoint_FromUI(position);
}

void CurrencyHUDEffects::SetSpreadPoint_FromWorld(Vec3 worldPosition, const Camera& worldCamera,
                                                  const RectTransform& canvasRect) {
    // Turns the screen point into a share of the screen from its centre, then into an offset from
    // the canvas's position, which must be its centre. At x = 1440 of 1920 the share is 0.25, so a
    // canvas 1920 wide at scale 1 gives 480 to the right.
    const Vec2 fromCentre = Vec2(worldCamera.WorldToScreenPoint(worldPosition)) / Screen::Size() - 0.5f;
    SetSpreadPoint_FromUI(canvasRect.Position() + Vec3(fromCentre * canvasRect.Size() * canvasRect.LocalScale().x, 0));
}

void CurrencyHUDEffects::SetIcon(SpritePtr sprite) { icon->SetSprite(std::move(sprite)); }

void CurrencyHUDEffects::SetFxInfo(SpritePtr sprite, Vec2 size) {
    _fxIcon = std::move(sprite);
    _fxSize = size;
}

void CurrencyHUDEffects::SetFxCountInfo(int min, int max, float countPerValue) {
    _minFxMaxCountPerObtain = min;
    _maxFxMaxCountPerObtain = max;
    _fxCountPerValue = countPerValue;
}

void CurrencyHUDEffects::PlayIconAnim() {
    if (!icon) return;
    // A bounce still running is ended first, so that two never pull at the scale.
    Tweens::Kill(icon->transform);
    Tweens::Scale(icon->transform, 1, BOUNCE_SECONDS).From(BOUNCE_SCALE);
}

Routine CurrencyHUDEffects::CountUp(double gain, std::function<void(float)> show) {
    float length = SHORTEST_COUNT_SECONDS;
    if (useAbsorbFx && fx) {
        // Shared, as the icons may outlive this routine.
        const auto flightTimes = std::make_shared<std::optional<Vec2>>();
        const bool usesOwnIcon = !_fxIcon && icon;
        fx->Play(usesOwnIcon ? icon->GetSprite() : _fxIcon, usesOwnIcon ? icon->GetRect()->Size() : _fxSize,
                 Clamp(RoundToInt(gain * _fxCountPerValue), _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain),
                 {this, [flightTimes](float shortest, float longest) { *flightTimes = Vec2(shortest, longest); }});
        while (!*flightTimes) co_await NextFrame();

        const Vec2 times = **flightTimes;
        // Counting spans the time from the first landing to the last: flights of 0.3 and 0.7 s
        // mean a wait of 0.3 and a count of 0.4. Equal times, or the zeros of a play without
        // icons, fall back to the shortest count.
        length = std::max(length, times.y - times.x);
        if (times.x > 0) co_await WaitForSeconds(times.x);
    }
    for (float elapsed = 0; elapsed < length;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        show(Clamp01(elapsed / length));
        // With no icons to land, each frame of the count stands in for a landing.
        if (useAbsorbFx && !fx) OnAbsorbParticle();
    }
}

// Both are stopped together, as a CountUp still waiting for flight times would get none from a
// hidden play.
void CurrencyHUDEffects::StopCounting() {
    StopAllRoutines();
    if (fx) fx->HideAllParticle();
}

void CurrencyHUDEffects::ShowText(std::string_view text) {
    if (valueTMP) valueTMP->SetText(text);
}

void CurrencyHUDEffects::OnAbsorbParticle() {
    const double now = Time::Now();
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    // Runs for every landing, also those that the two intervals keep from bouncing or vibrating.
    OnParticleLanded();
}
