/*
 * Answers the player's step onto a pad and animates its charge bar. An accepted step starts a
 * routine that waits for the stick and the player to be ready before it opens the popup, and
 * stepping off cancels that routine. The bar's drain is one long tween, started from the present
 * share or after a refill, and both ways go through StopGauge first so that two drains never
 * overlap.
 */
#include "world/workers/cleaner_area.h"

#include "engine/tween/render_tweens.h"
#include "features/boosts/boost_state.h"
#include "game/session/upgrade_levels.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr std::string_view TRIGGER_ENTER = "TriggerEnter", CHARGE = "ChargeCoroutine";
constexpr float REFILL_SECONDS = 0.5f, BLINK_SECONDS = 0.5f;
// Heights of the bar.
constexpr float EMPTY = 0.15f, NEED_CHARGE = 0.35f, LOW_CHARGE = 0.45f, HIGH_CHARGE = 0.55f;

}  // namespace

// A chef who walks on while a visit comes back to him may step onto it meanwhile: it opens once the camera is back.
void CleanerArea::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !MayAnswer()) return;
    StopRoutine(TRIGGER_ENTER);
    StartRoutine(TRIGGER_ENTER, TriggerEnter());
}

void CleanerArea::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    // The popup may still be pending or already open, so leaving cancels the one and closes the
    // other.
    StopRoutine(TRIGGER_ENTER);
    CloseUI();
}

// Its screen answers his step as a mat's does: one who stopped on the pad between two drags had the second taken by it.
Routine CleanerArea::TriggerEnter() {
    co_await WaitUntil([] { return Stick().IsClear(); });
    if (!MayAnswer()) co_return;
    co_await WaitUntil(CanReact);
    MatStep::Answered("the robot's pad");
    OpenUI();
}

void CleanerArea::OpenUI() { Hud().Cleaning().CleanerUIOpen(); }

void CleanerArea::CloseUI() { Hud().Cleaning().CleanerUIClose(); }

void CleanerArea::ChargeGaugeStart() {
    StopGauge();
    StageBoosts& timers = Game().Boosts().Cur();
    // The total is the divisor below, so it must be above zero. With 30 s left of 120 the bar
    // starts at 0.25 and sinks to EMPTY in 30 s.
    if (timers.cleanerBoostTimer <= 0) timers.cleanerBoostTimer = Game().Levels().GetCleanerChargeTime();
    const float share = timers.cleanerChargeTimer / timers.cleanerBoostTimer;
    chargeBalloonGauge->SetLocalScale(WithY(chargeBalloonGauge->LocalScale(), share));
    chargeBalloonGaugeRenderer->color = FULL_CHARGE_COLOR;
    ChargeGaugeTween();
}

void CleanerArea::Charge() {
    StopGauge();
    StartRoutine(CHARGE, ChargeCoroutine());
}

Routine CleanerArea::ChargeCoroutine() {
    Tweens::Scale(chargeBalloonGauge, Tweens::Y, 1, REFILL_SECONDS).Linear();
    Tweens::Tint(chargeBalloonGaugeRenderer, FULL_CHARGE_COLOR, REFILL_SECONDS).Linear();
    co_await WaitForSeconds(REFILL_SECONDS);
    ChargeGaugeTween();
}

void CleanerArea::StopGauge() {
    // The routine goes first: left waiting, it would start a new drain after the tweens were
    // killed.
    StopRoutine(CHARGE);
    Tweens::Kill(chargeBalloonGauge);
    Tweens::Kill(chargeBalloonGaugeRenderer);
}

void CleanerArea::ChargeGaugeTween() {
    Tweens::Scale(chargeBalloonGauge, Tweens::Y, EMPTY, Game().Boosts().Cur().cleanerChargeTimer)
        .Linear()
        .OnUpdate(this, [this] { ColorGauge(); })
        .OnComplete(this, [this] { Tweens::Fade(chargeBalloonGaugeRenderer, 0, BLINK_SECONDS).Yoyo(); });
}

void CleanerArea::ColorGauge() {
    const float height = chargeBalloonGauge->LocalScale().y;
    // From here up the bar keeps the full colour. After a refill with 100 s of charge, the colour
    // changes at about 53, 65 and 76 s.
    if (height >= HIGH_CHARGE) return;
    chargeBalloonGaugeRenderer->color = height < NEED_CHARGE  ? NEED_CHARGE_COLOR
                                        : height < LOW_CHARGE ? LOW_CHARGE_COLOR
                                                              : HIGH_CHARGE_COLOR;
}
