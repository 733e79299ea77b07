/*
 * Runs the offer's cycle of open period and cool-down and keeps the place in the chain. Init reads
 * the stored dates and place, and StartUpWait then leads to TimeCheck, which compares the dates
 * with the clock, sets the HUD to open or closed and starts the matching countdown. A countdown
 * that ends sets the next date and calls TimeCheck again, so the cycle keeps itself going.
 * ClaimCell moves the place forward. Dates and place live in one State for the run and are
 * mirrored in Preferences.
 */
#include "features/shop/rolling_offer/rolling_offer_manager.h"

#include <cmath>

#include "engine/io/preferences.h"
#include "features/events/reward_helper.h"
#include "features/events/timer_manager.h"
#include "features/shop/rolling_offer/rolling_offer_data_helper.h"
#include "framework/text/string_extensions.h"
#include "game/flow/feature_buttons.h"
#include "services/analytics/analytics_helper.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/hud_button.h"

namespace RollingOfferManager {

namespace {

constexpr float MINUTE_SECONDS = 60;
constexpr std::string_view BOUGHT_CELL = "RollingOffer";

struct State {
    int curGroup = 1, curOrder = 1;
    // Each date is the end of its period, so two dates at the present moment mean that neither
    // period is running.
    DateTime openedDate = TimerManager::GetCurrentTime(), closedDate = openedDate;
    int openTime = DEFAULT_OPEN_MINUTES, closeTime = DEFAULT_CLOSE_MINUTES;
    RoutineHandle openCountdown, closedCountdown;
};

State& The() { return PerRun<State>(); }

DateTime Now() { return TimerManager::GetCurrentTime(); }

// Rounded up, so that a countdown does not end before its date: 90.2 minutes left count as 91. A
// date that has passed gives 0 or less, which skips the countdown loops.
int MinutesUntil(DateTime end) { return static_cast<int>(std::ceil((end - Now()).TotalMinutes())); }

std::optional<DateTime> StoredDate(const char* key) {
    return Preferences::HasKey(key) ? DateTime::Parse(Preferences::GetString(key)) : std::nullopt;
}

void StoreDate(const char* key, DateTime date) {
    Preferences::SetString(key, date.ToString());
    Preferences::Save();
}

// The countdowns belong to the HUD's part of the offer, and end with it.
RollingOfferHud& Host() { return Hud().RollingOffer(); }

// The old routine is stopped first, because two countdowns side by side would each reset the dates
// when they end.
void Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = Host().StartRoutine(std::move(routine));
}

Routine OpenCountdown() {
    // The minutes are worked out once, at the start, so a later change to openedDate only shows
    // when TimeCheck restarts the routine.
    for (int minutes = MinutesUntil(The().openedDate); minutes > 0; --minutes) {
        Host().RefreshRollingOfferTimer(static_cast<float>(minutes));
        co_await WaitForSecondsRealtime(MINUTE_SECONDS);
    }
    // The cool-down has to be set before TimeCheck, which would otherwise find none running and
    // open a new period at once. TimeCheck comes last because it stops the handle of this very
    // routine.
    CloseTimerReset(The().closeTime);
    SetCurGroup(1);
    SetCurOrder(1);
    TimeCheck();
}

Routine ClosedCountdown() {
    for (int minutes = MinutesUntil(The().closedDate); minutes > 0; --minutes)
        co_await WaitForSecondsRealtime(MINUTE_SECONDS);
    OpenTimerReset(The().openTime);
    TimeCheck();
}

Routine StartUpWait() {
    if (!Game().Buttons().CheckRollingOfferButtonTime())
        co_await WaitUntil([] { return Hud().RollingOffer().button->IsShown(); });
    TimeCheck();
}

}  // namespace

bool RollingOfferActive() {
    using RemoteConfigHelper::GetToInt;
    return GetToInt("AB_RO_ACT") == 1 && (GetToInt("AB_RO_ON") > 0 || GetToInt("AB_RO_OFF") > 0);
}

void Init() {
    if (!RollingOfferActive()) return;
    State& state = The();
    state.openTime = RemoteConfigHelper::GetToInt("AB_RO_ON");
    state.closeTime = RemoteConfigHelper::GetToInt("AB_RO_OFF");
    state.curGroup = Preferences::GetInt(GROUP_KEY, 1);
    state.curOrder = Preferences::GetInt(ORDER_KEY, 1);
    // On a first run neither date is stored, and both are set to now. TimeCheck then finds no
    // cool-down and an open period that is over, and starts one of openTime minutes.
    // OpenTimerReset also puts the place back to group 1, order 1, over what was just read.
    if (const std::optional<DateTime> opened = StoredDate(OPENED_DATE_KEY))
        state.openedDate = *opened;
    else
        OpenTimerReset(0);
    if (const std::optional<DateTime> closed = StoredDate(CLOSED_DATE_KEY))
        state.closedDate = *closed;
    else
        CloseTimerReset(0);
    Host().StartRoutine(StartUpWait());
}

void TimeCheck() {
    State& state = The();
    // A running cool-down wins, even when openedDate is still ahead as well.
    if (state.closedDate > Now()) {
        Host().CloseRollingOfferButton();
        Host().RollingOfferClose();
        state.openCountdown.Stop();
        Restart(state.closedCountdown, ClosedCountdown());
        return;
    }
    // A period that ran out while no countdown was there to end it is followed by a new one,
    // without a cool-down between. A period still ahead is kept, and the place in the chain with
    // it.
    if (state.openedDate < Now()) OpenTimerReset(state.openTime);
    Host().OpenRollingOfferButtonUI(false);
    state.closedCountdown.Stop();
    Restart(state.openCountdown, OpenCountdown());
}

bool RollingOfferOpenEnable() { return RollingOfferDataHelper::RollingOfferOpenEnable(CurGroup(), CurOrder()); }

int CurGroup() { return The().curGroup; }
int CurOrder() { return The().curOrder; }

void SetCurGroup(int group) {
    The().curGroup = group;
    Preferences::SetInt(GROUP_KEY, group);
}

void SetCurOrder(int order) {
    The().curOrder = order;
    Preferences::SetInt(ORDER_KEY, order);
}

void GrantCell(const Statics::RollingOfferData& cell) {
    AnalyticsHelper::RollingOffer(cell.id);
    const auto types = cell.RewardType();
    const auto values = cell.RewardValue();
    for (int slot = 0; slot < std::ssize(types); ++slot)
        if (types[slot] != ERewardType::Unknown)
            RewardHelper::RewardReceived(types[slot], static_cast<float>(values[slot]), false);
}

void ClaimCell(const Statics::RollingOfferData& cell) {
    GrantCell(cell);
    const RollingOfferDataHelper::Cells* cells = RollingOfferDataHelper::TryGetGroupData(cell.group);
    // Becomes the smallest order above the claimed one, so gaps do no harm: with orders 1, 2 and
    // 4, claiming 2 leads to 4. 0 stands for none found, so orders have to be above 0.
    int next = 0;
    if (cells)
        for (const auto& [order, offer] : *cells)
            if (order > cell.order && (next == 0 || order < next)) next = order;
    // A chain that is used up is stored as one group past the last, which the HUD turns into the cool-down.
    if (next > 0) {
        SetCurOrder(next);
    } else {
        SetCurGroup(cell.group + 1);
        SetCurOrder(1);
    }
    // One Save covers the group and the order, which the setters only hand to SetInt.
    Preferences::Save();
}

std::string BoughtCellPayload(int offerId) { return Format("{0}:{1}", BOUGHT_CELL, offerId); }

// Reads back what BoughtCellPayload wrote: "RollingOffer:12" gives 12. Another prefix, or more or
// fewer than two parts, gives nullopt, so payloads of other purchases can be passed in as well.
std::optional<int> BoughtCellOf(std::string_view payload) {
    const auto parts = Util::StringExtensions::Split(payload, ':');
    return parts.size() == 2 && parts[0] == BOUGHT_CELL ? ParseInt(parts[1]) : std::nullopt;
}

bool GrantBoughtCell(int offerId) {
    const Statics::RollingOfferData* cell = RollingOfferDataHelper::TryGetData(offerId);
    if (!cell) {
        Log::Error(Format("A bought rolling offer cell, {0}, is not in the table.", offerId));
        return false;
    }
    // With the feature off, Init returns before it reads the place, which then stays at 1, 1.
    // Without the first check, a cell at 1, 1 would count as the current one, and claiming it
    // would overwrite the stored place.
    if (RollingOfferActive() && CurGroup() == cell->group && CurOrder() == cell->order)
        ClaimCell(*cell);
    else
        GrantCell(*cell);
    return true;
}

DateTime OpenedDate() { return The().openedDate; }
DateTime ClosedDate() { return The().closedDate; }
int OpenTime() { return The().openTime; }
int CloseTime() { return The().closeTime; }

void OpenTimerReset(int minutes) {
    The().openedDate = Now().AddMinutes(std::max(minutes, 0));
    StoreDate(OPENED_DATE_KEY, The().openedDate);
    SetCurGroup(1);
    SetCurOrder(1);
}

// Moves only the end of the cool-down. The place in the chain stays, so OpenCountdown resets it
// separately.
void CloseTimerReset(int minutes) {
    The().closedDate = Now().AddMinutes(std::max(minutes, 0));
    StoreDate(CLOSED_DATE_KEY, The().closedDate);
}

}  // namespace RollingOfferManager
