/*
 * Shows a boost's remaining time as a shrinking fill and a text, which start together in Begin and
 * end in Hide. Run follows game time from a full gauge, RunUnscaled real time from a partial one.
 */
#include "features/boosts/boost_gauge.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "ui/hud/areas/hud_motions.h"

void BoostGauge::Run(float seconds) { Begin(seconds, 1, false, RefreshGaugeSecondsUIText); }

void BoostGauge::RunUnscaled(float remaining, float total, Formatter format) {
    // With 30 of 120 seconds left it starts a quarter full. A total no larger than the rest, 0
    // included, gives a full gauge.
    Begin(remaining, total > remaining ? remaining / total : 1, true, format);
}

void BoostGauge::Begin(float seconds, float share, bool isUnscaled, Formatter format) {
    if (seconds <= 0) return Hide();
    transform->SetAsLastSibling();
    gameObject->SetActive(true);
    if (profitIcon) profitIcon->SetSprite(Common::Helper::GetProfitSprite());
    Hud().BoostIconSizeChange();

    _countdown = seconds;
    timeText->SetText(Shown(format));
    // Otherwise the old tween's completion would hide the restarted gauge early.
    Tweens::Kill(fill);
    fill->fillAmount = share;
    const auto countDown = [this, isUnscaled, format] {
        _countdown -= isUnscaled ? Time::UnscaledDelta() : Time::SmoothDelta();
        timeText->SetText(Shown(format));
    };
    // The id keeps it alive through a stage switch.
    HudMotions::DOFillAmountStepped(fill, 0, seconds)
        .Linear()
        .Unscaled(isUnscaled)
        .Id("UITween")
        .OnUpdate(this, countDown)
        .OnComplete({this, &BoostGauge::Hide});
}

// Rounds up, so 0.4 seconds still reads as 1.
TimerText BoostGauge::Shown(Formatter format) const { return format(std::ceil(_countdown)); }

void BoostGauge::Hide() {
    if (!IsShown()) return;
    Tweens::Kill(fill);
    timeText->SetText("00:00");
    gameObject->SetActive(false);
    Hud().BoostIconSizeChange();
}
