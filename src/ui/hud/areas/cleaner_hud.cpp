/*
 * Runs the cleaning robots' charge: the button's countdown, the popup's gauge and the purchase
 * that refills it. The state is two numbers in the stage's boosts, the seconds left and the full
 * length that they are measured against. A tween lowers the first while the button shows. A new
 * charge stops that tween and adds to both numbers, and a routine then fills the gauge, restarts
 * the countdown and closes the popup.
 */
#include "ui/hud/areas/cleaner_hud.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "services/analytics/analytics_helper.h"
#include "statics/time_units.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/timer_text.h"
#include "world/workers/cleaner.h"

namespace {

constexpr int CHARGE_TIME_PLUS = 10;
constexpr float FILL_SECONDS = 0.5f, CLOSE_DELAY = 0.7f;

StageBoosts& Timers() { return Game().Boosts().Cur(); }

bool HasRobot() {
    const auto& robots = Game().curStage->cleaner;
    return !robots.empty() && robots.front();
}

void ShowRobots(bool shown) {
    // Switches the robot's parent object, which takes along whatever else hangs under it.
    for (const Ref<Cleaner>& robot : Game().curStage->cleaner)
        if (robot) robot->transform->Parent()->gameObject->SetActive(shown);
}

bool IsAtTopSpeed() { return Game().Levels().CleanerSpeedLevel() >= UpgradeLevels::MaxCleanerSpeedLevel; }

std::string DurationText(int seconds) {
    using enum Statics::TimeUnit;
    const std::string_view minute = Statics::UnitMark(Minute), second = Statics::UnitMark(Second);
    // A part that would be zero is left out: 45 gives only seconds, 120 gives only 2 minutes, and
    // 90 gives 1 minute and 30 seconds.
    if (seconds < 60) return Format("{0}{1}", seconds, second);
    return seconds % 60 == 0 ? Format("{0}{1}", seconds / 60, minute)
                             : Format("{0}{1}{2}{3}", seconds / 60, minute, seconds % 60, second);
}

}  // namespace

CleanerHud& UIManager::Cleaning() { return Area<CleanerHud>(); }

void CleanerHud::OpenCleanerButton(bool showButton) {
    if (!button->IsShown()) {
        button->Show(showButton);
        ShowRobots(true);
    }
    // Runs even if the button was already shown, and then restarts the countdown from the stored
    // time.
    CleanerButtonTimerRefresh();
}

void CleanerHud::CloseCleanerButton() {
    if (button->IsShown()) {
        button->Hide();
        ShowRobots(false);
    }
    Tweens::KillId(TIMER_TWEEN_ID);
}

void CleanerHud::CleanerButtonTimerRefresh() {
    // Stopped before anything else, so that two countdowns never lower the same timer.
    Tweens::KillId(TIMER_TWEEN_ID);
    if (!button->IsShown()) return;

    // The countdown stays with the stage that it began on.
    // An uncharged robot shows only its icon: a countdown that stands at nothing, or its empty plate, tells the player
    // nothing.
    const auto setTimer = [this, &timer = Timers().cleanerChargeTimer](float seconds) {
        timer = std::max(seconds, 0.f);
        button->timeText->SetText(RefreshTimerSecondsUIText(timer));
        button->timeText->transform->Parent()->gameObject->SetActive(timer > 0);
    };
    const float& timer = Timers().cleanerChargeTimer;
    setTimer(timer);
    if (timer <= 0) return;
    // The tween supplies the duration and the regular call, while the time itself is lowered by
    // the smoothed frame delta. The two may drift apart slightly, so completion sets the timer to
    // exactly zero.
    Tweens::Progress(this, timer, [setTimer, &timer](float) { setTimer(timer - Time::SmoothDelta()); })
        .Id(TIMER_TWEEN_ID)
        .OnComplete(this, [setTimer] { setTimer(0); });
}

void CleanerHud::CleanerUIOpen() {
    StageBoosts& timers = Timers();
    const float chargeTime = Game().Levels().GetCleanerChargeTime();
    // A full length of zero would make the share below 0 / 0, so the standard charge stands in for
    // it.
    if (timers.cleanerBoostTimer <= 0) timers.cleanerBoostTimer = chargeTime;

    const float share = timers.cleanerChargeTimer / timers.cleanerBoostTimer;
    Tweens::Kill(cleanerPopupTimeGauge);
    ShowCharge(share);
    // The gauge empties in the time that is left: with 30 of 120 seconds remaining it starts at
    // 0.25 and reaches 0 after 30 seconds.
    Tweens::Value(cleanerPopupTimeGauge, share, 0, timers.cleanerChargeTimer, [this](float left) {
        ShowCharge(left);
    }).Linear();
    // At top speed a purchase lengthens the charge instead, so the balloon adds 10 seconds to the
    // standard charge.
    ShowBonus(RoundToInt(chargeTime) + (IsAtTopSpeed() ? CHARGE_TIME_PLUS : 0));
    ShowTime(timers.cleanerChargeTimer > 0 ? timers.cleanerBoostTimer : 0);

    AnalyticsHelper::Offer(EOfferId::Cleaner, EInteractionType::Seen, Game().StageId());
    Hud().Popups().Open(EPopupView::CLEANER);
}

void CleanerHud::CleanerUIClose() {
    Tweens::Kill(cleanerPopupTimeGauge);
    Hud().Popups().Close(EPopupView::CLEANER);
}

void CleanerHud::CleanerChargeAD() {
    if (!HasRobot()) return;
    AnalyticsHelper::Offer(EOfferId::Cleaner, EInteractionType::Click, Game().StageId());
    RewardedAd::Watch(RewardedPlacement::cleaning, {this, &CleanerHud::CleanerChargeADReward});
}

void CleanerHud::CleanerChargeJewel() {
    if (HasRobot()) CleanerChargeADReward();
}

// The level goes up before CleanerChargeReward runs, because that reads the charge time afresh.
void CleanerHud::CleanerChargeADReward() {
    UpgradeLevels& levels = Game().Levels();
    if (IsAtTopSpeed()) {
        levels.SetCleanerChargeTimeLevel(levels.CleanerChargeTimeLevel() + 1);
    } else {
        levels.SetCleanerSpeedLevel(levels.CleanerSpeedLevel() + 1);
        // Asked again after the raise, so it holds only for the purchase that has just reached top
        // speed.
        if (IsAtTopSpeed()) ShowBonus(CHARGE_TIME_PLUS);
    }
    CleanerChargeReward();
}

void CleanerHud::CleanerChargeReward(float seconds) {
    if (seconds == 0) seconds = Game().Levels().GetCleanerChargeTime();
    // The old countdown would zero the new charge when it ends.
    Tweens::KillId(TIMER_TWEEN_ID);

    StageBoosts& timers = Timers();
    // A charge that ran out leaves its old full length behind, so both numbers are cleared to
    // start the new one full. A running charge is extended: 30 left of 120, plus 60, becomes 90 of
    // 180.
    if (timers.cleanerChargeTimer <= 0) timers.cleanerChargeTimer = timers.cleanerBoostTimer = 0;
    timers.cleanerChargeTimer += seconds;
    timers.cleanerBoostTimer += seconds;

    for (const Ref<Cleaner>& robot : Game().curStage->cleaner)
        if (robot && robot->gameObject->ActiveInHierarchy()) robot->Charge();
    StartRoutine("CleanerChargeUI", CleanerChargeUI());
}

// The countdown stays stopped while the gauge fills, so no charge is lost to the animation. The
// fill takes 0.5 seconds and the wait 0.7, which leaves the full gauge in view for 0.2 seconds
// before the popup closes.
Routine CleanerHud::CleanerChargeUI() {
    Tweens::Kill(cleanerPopupTimeGauge);
    Tweens::Value(cleanerPopupTimeGauge, cleanerPopupTimeGauge->Value(), 1, FILL_SECONDS, [this](float share) {
        ShowCharge(share);
        ShowTime(Timers().cleanerBoostTimer * share);
    }).Linear();
    co_await WaitForSeconds(CLOSE_DELAY);
    CleanerButtonTimerRefresh();
    CleanerUIClose();
}

void CleanerHud::ShowCharge(float share) {
    cleanerPopupTimeGauge->SetValue(share);
    cleanerPopupTimeGaugeText->SetText(TimerText().Number(RoundToInt(share * 100), 1).Add("%"));
}

void CleanerHud::ShowTime(float seconds) { cleanerPopupTimeText->SetText(DurationText(RoundToInt(seconds))); }

void CleanerHud::ShowBonus(int seconds) { cleanerLevelOverBalloonText->SetText("TIME\n+" + DurationText(seconds)); }
