/*
 * Carries a customer's phone call or nap from start to end. WaitTroubleCheck and TableSleep both
 * call BeginTrouble, which sets isTrouble, and only then start TroublePlayerCheck, whose loop runs
 * while that flag holds. The check ends in EndTrouble, with a reward if the player stood by long
 * enough and without one if time ran out. The ending coroutine then clears the markers, resets the
 * flags through FinishTrouble and lets the line or the table go on.
 */
#include "engine/animation/animator.h"
#include "features/events/sales_challenge_manager.h"
#include "features/progression/quest_triggers.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "services/analytics/analytics_helper.h"
#include "statics/shop/time_reward_tables.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/kit/currency/get_currency_ui.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/customers/haptic_pulse.h"
#include "world/customers/overhead_gauge.h"
#include "world/customers/trouble_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/stations/player_trigger.h"

// The customer's side of a trouble, from its start to its reward.

namespace {

constexpr std::string_view ANGRY_BALLOON = "AngryBalloon";
constexpr float CHECK_INTERVAL = 0.1f, HANG_UP_SECONDS = 0.1f, WAKE_UP_SECONDS = 0.5f, ANGRY_SECONDS = 2;
constexpr float IDLE_STICK_SQUARED = 0.01f;
constexpr int REWARD_ORDER = 1;

TroubleManager& Troubles() { return *Singletons::troubleManager(); }

ObjectGaugeType GaugeTypeOf(Trouble trouble) {
    return trouble == Trouble::Call ? ObjectGaugeType::Trouble_Call : ObjectGaugeType::Trouble_Sleep;
}

bool IsSteering() { return SqrLength(Stick().Direction()) > IDLE_STICK_SQUARED; }

// Both ends count, as Random::Range leaves out its upper bound for whole numbers: (1, 3) waits 1,
// 2 or 3 seconds.
Wait WholeSeconds(int min, int max) { return WaitForSeconds(static_cast<float>(Random::Range(min, max + 1))); }

// An event stage pays by the previous main stage. The table is asked for the stage id plus one, so
// id 4 looks up 5.
void PayReward(const Ref<Transform>& from, std::string_view transaction, ERollingQuestType quest) {
    const int stageId = Game().IsEventStage() ? Game().stageManager->PrevMainStageId() : Game().StageId();
    const int amount = Statics::TimeRewardAmountByStage::GetRewardAmount(REWARD_ORDER, stageId + 1);
    Game().Wallets().AddMoneyWithSave(amount, /*showEffect=*/true, from);
    AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Money, amount, 0, 0, 0);
    GetCurrencyUIManager::ShowCurrencyUI(amount, ECurrencyType::Money);
    RollingQuestEventTrigger::EventOccurred(quest, 1);
}

}  // namespace

void CustomerMovement::WaitTroubleCheck(int zoneIndex) {
    if (!waitCounter) return;
    if (!Troubles().RollCall(zoneIndex, *customer)) return;
    customer->customerIndex = IndexInLine();
    Troubles().zoneWaitCounterTroubleIndex.at(zoneIndex) = customer->customerIndex;
    customer->BeginTrouble(Trouble::Call);

    // Customers ahead are left alone: with index 2 in a line of 5, those at 2, 3 and 4 are
    // reached. Anger needs waitCounter, without which the balloon loop would end at once.
    for (const Ref<Customer>& held : Line().subspan(customer->customerIndex)) {
        held->movement->WaveStart();
        if (held != customer && held->movement->waitCounter) held->movement->GetAngry();
    }
    StartRoutine(TroublePlayerCheck(Trouble::Call));
}

// Table::DismissGuests sends the sleeper here with its chair still taken;
// TableSleepTroubleEndCoroutine later gives up the chair and makes it leave.
void CustomerMovement::TableSleep() {
    customer->InActiveEatBalloon();
    customer->BeginTrouble(Trouble::Sleep);
    StartRoutine(TroublePlayerCheck(Trouble::Sleep));
}

void CustomerMovement::ReleaseLine() {
    for (const Ref<Customer>& held : Line().subspan(std::max(IndexInLine(), 0))) {
        held->movement->WaveStart();
        held->movement->CalmDown();
    }
}

void CustomerMovement::GetAngry() {
    if (!IsRoutineRunning(ANGRY_BALLOON)) StartRoutine(ANGRY_BALLOON, AngryBalloon());
}

// A routine stopped while its balloon is up never reaches its own clean-up, so the balloon and the
// Angry pose are taken back here.
void CustomerMovement::CalmDown() {
    StopRoutine(ANGRY_BALLOON);
    Customer::HideBalloon(customer->angryBalloon);
    customer->animator->SetBool(AnimHash::Angry, false);
}

// The gap between two balloons is 2 to 5 seconds, the closing wait plus the next opening one.
// waitCounter is read only between rounds.
Routine CustomerMovement::AngryBalloon() {
    while (waitCounter) {
        co_await WholeSeconds(1, 3);
        Customer::ShowBalloon(customer->angryBalloon);
        customer->animator->SetBool(AnimHash::Angry, true);
        co_await WaitForSeconds(ANGRY_SECONDS);
        Customer::HideBalloon(customer->angryBalloon);
        customer->animator->SetBool(AnimHash::Angry, false);
        co_await WholeSeconds(1, 2);
    }
}

bool CustomerMovement::IsPlayerHelping() const {
    return customer->isTrouble && !IsSteering() &&
           Distance(CurPlayer().transform->Position(), transform->Position()) < Troubles().troublePlayerCheckDistance;
}

// The time limit counts polls of 0.1 s plus the time spent on broken-off attempts. If the player
// leaves after 1.5 s of a needed 2, elapsed grows by 1.5 and the gauge falls back to 0. The limit
// is not tested during an attempt, so one begun in time can still succeed after it.
Routine CustomerMovement::TroublePlayerCheck(Trouble trouble) {
    const auto showProgress = [&](float share) {
        if (const Ref<ObjectGauge>& gauge = customer->GaugeOf(trouble))
            gauge->SetGaugeValue(share * ObjectGauge::FULL_CIRCLE);
    };
    for (float elapsed = 0; customer->isTrouble; elapsed += CHECK_INTERVAL) {
        if (elapsed >= Troubles().troubleAutoEndTime) co_return EndTrouble(trouble, false);

        if (IsPlayerHelping()) {
            const float needed = Troubles().troublePlayerCheckTime;
            HapticPulse pulse;
            float charge = 0;
            PlayerTrigger::SetPlayerWorking(true);
            while (charge < needed && IsPlayerHelping()) {
                showProgress(charge / needed);
                co_await NextFrame();
                charge += Time::Delta();
                pulse.Advance(Time::Delta());
            }
            PlayerTrigger::SetPlayerWorking(false);
            if (charge >= needed) co_return EndTrouble(trouble, true);
            elapsed += charge;
            showProgress(0);
        }
        co_await WaitForSeconds(CHECK_INTERVAL);
    }
}

void CustomerMovement::EndTrouble(Trouble trouble, bool reward) {
    trouble == Trouble::Call ? customer->WaitCounterTroubleEnd(reward) : customer->TableSleepTroubleEnd(reward);
}

void Customer::BeginTrouble(Trouble trouble) {
    const bool isCall = trouble == Trouble::Call;
    isTrouble = true;
    animator->SetBool(isCall ? AnimHash::Phone : AnimHash::Sleep, true);
    if (!isCall) ShowBalloon(sleepBalloon);

    const OneTimeFlag& seen = isCall ? OneTimeFlags::WaitCounterTroubleGuide : OneTimeFlags::TableSleepTroubleGuide;
    // Needs isTrouble to be set already, since the condition handed to the camera reads it.
    if (!seen.IsSet()) {
        seen.Set();
        GameCamera().FocusByItself(transform, {}, [this] { return isTrouble; });
    }

    const Vec3 position = transform->Position();
    OverheadGauge::Take(GaugeOf(trouble), GaugeTypeOf(trouble), position);
    guideArrow = Pools().PopFromPoolGuideArrow<GuideArrow>(position);
    guideArrow->Init();
    guideArrow->SetArrow(ArrowColor::Transparent);
    guideArrow->Active(Vec::ZERO, /*isGuide=*/false);
    guideArrow->transform->SetPosition(position);
}

// Forgetting the arrow keeps a second call from pushing it to the pool twice. Both gauge kinds are
// gone through, so callers need not say which trouble ended.
void Customer::ClearTroubleMarkers() {
    if (guideArrow) {
        guideArrow->InActive();
        Pools().PushToPoolGuideArrow(guideArrow->transform);
    }
    guideArrow = {};
    for (const Trouble trouble : {Trouble::Call, Trouble::Sleep})
        OverheadGauge::Return(GaugeOf(trouble), GaugeTypeOf(trouble));
}

// isTrouble is tested first so that a call without a trouble leaves _troubleEnding unset; a flag
// left set would block the next ending. During the coroutine's wait isTrouble is still true, and
// _troubleEnding turns further calls away.
void Customer::WaitCounterTroubleEnd(bool reward) {
    if (isTrouble && !std::exchange(_troubleEnding, true)) StartRoutine(WaitCounterTroubleEndCoroutine(reward));
}

void Customer::TableSleepTroubleEnd(bool reward) {
    if (isTrouble && !std::exchange(_troubleEnding, true)) StartRoutine(TableSleepTroubleEndCoroutine(reward));
}

Routine Customer::WaitCounterTroubleEndCoroutine(bool reward) {
    animator->SetBool(AnimHash::Phone, false);
    ClearTroubleMarkers();
    co_await WaitForSeconds(HANG_UP_SECONDS);

    if (reward) PayReward(transform, "Counter_Trouble_Customer", ERollingQuestType::TROUBLE_CALL);
    FinishTrouble();
    Troubles().WaitCounterTroubleInit(ZoneIndex(), 0);
    movement->ReleaseLine();
}

Routine Customer::TableSleepTroubleEndCoroutine(bool reward) {
    animator->SetBool(AnimHash::Awake, true);
    animator->SetBool(AnimHash::Sleep, false);
    HideBalloon(sleepBalloon);
    ClearTroubleMarkers();
    co_await WaitForSeconds(WAKE_UP_SECONDS);

    if (reward) PayReward(transform, "Sleep_Trouble_Customer", ERollingQuestType::TROUBLE_SLEEP);
    FinishTrouble();
    // The sleep is the table's zone's, which need not be the zone that the customer ordered in.
    Troubles().TableSleepTroubleInit(tableZone, 0);
    // Until this is cleared, Table::HasChore reports nothing to clean, even with garbage on the
    // table.
    if (targetTable) targetTable->customerSleep = false;
    GiveUpChair();
    animator->SetBool(AnimHash::Awake, false);
    movement->Exit(false);
}

void Customer::FinishTrouble() {
    troubleCheckWorker = {};
    isTrouble = _troubleEnding = false;
    SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::TroubleCustomerClear, 1, transform);
    Taptic::Light();
}
