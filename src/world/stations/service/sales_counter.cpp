/*
 * Runs a till that the player, a hired worker and the station's own cashier share. The cashier's
 * loop starts with the component and waits until the worker object is active; the player's loop
 * starts from the trigger and ends once a cashier is there. A hired worker's shift covers one
 * guest and is started from outside. The sellers give way to each other through isPlayerSellEnter,
 * workerSellEnter and HasOwnWorker, while derived classes do the serving.
 */
#include "world/stations/service/sales_counter.h"

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "world/player/player.h"
#include "world/stations/player_trigger.h"
#include "world/workers/worker.h"
#include "world/zones/area.h"

namespace {

constexpr std::string_view FOOD_SELL = "FoodSell";
// How near the middle of the till's board a worker's feet stand while he sells there.
constexpr float ON_THE_BOARD = 0.5f;

}  // namespace

void SalesCounter::OnEnable() { StartRoutine("WorkerSell", WorkerSell()); }

void SalesCounter::OnDisable() {
    isPlayerSellEnter = isPlayerSellWait = workerSellEnter = false;
    StopAllRoutines();
    if (sellBoardAnimator) LightBoard(false);
}

void SalesCounter::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    isPlayerSellWait = true;
    PlayerTrigger::Restart(*this, [this] { OnPlayerAtTill(); });
}

void SalesCounter::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    // Stopping FoodSell below can cut it off in the middle of PlayerServe, where its own reset
    // would not run.
    if (isPlayerSellEnter) PlayerTrigger::SetPlayerWorking(false);
    isPlayerSellEnter = isPlayerSellWait = false;
    if (!HasOwnWorker()) LightBoard(false);
    PlayerTrigger::Stop(*this);
    StopRoutine(FOOD_SELL);
    OnPlayerLeft();
}

Routine SalesCounter::WorkerSellOnce(Ref<Worker> worker) {
    const Ref<Animator> seller = worker->thisAnimator;
    if (IsRelieved(seller)) co_return;
    TakePost(*worker, *transform);
    // Being relieved must end the wait too, or the worker would stay at the post after the player
    // takes over.
    co_await WaitUntil([&] { return IsRelieved(seller) || (IsGuestReady() && !IsBeingStocked()); });
    // CanServe is no part of the wait, so a ready guest who wants nothing in stock ends the shift
    // unserved.
    if (!IsRelieved(seller) && CanServe()) {
        seller->SetBool(AnimHash::Work, true);
        co_await StaffServe(seller);
    }
    LeavePost(*worker, isPlayerSellEnter);
}

// Earlier runs go on, so a player who stays at the till serves faster with every order.
void SalesCounter::OnPlayerAtTill() {
    if (HasOwnWorker()) return;
    // Lit even without stock, because SellAfterStoring starts the sale only on a lit board.
    LightBoard(true);
    if (!HasStock()) return;
    isPlayerSellEnter = true;
    StartRoutine(FOOD_SELL, FoodSell());
}

bool SalesCounter::IsSoldAtByAnother() const {
    if (HasOwnWorker() || workerSellEnter || workerSellTarget) return true;
    if (!Game().curStage) return false;
    // Heights are zeroed, so only ground distance counts. A worker 0.3 off along both axes gives
    // 0.18, under the squared limit of 0.25, and stands on the board.
    const Vec3 board = WithY(sellBoard->transform->Position(), 0);
    bool isStoodOn = false;
    Game().curStage->ForEachWorker([&](const Ref<Worker>& worker) {
        isStoodOn =
            isStoodOn || (worker->gameObject->ActiveInHierarchy() &&
                          SqrLength(WithY(worker->transform->Position(), 0) - board) < ON_THE_BOARD * ON_THE_BOARD);
    });
    return isStoodOn;
}

bool SalesCounter::IsRelieved(const Ref<Animator>& seller) const {
    return !IsCashier(seller) && (isPlayerSellEnter || HasOwnWorker());
}

void SalesCounter::SellAfterStoring() {
    if (HasOwnWorker() || !IsBoardLit() || !isPlayerSellWait) return;
    StopRoutine(FOOD_SELL);
    isPlayerSellEnter = true;
    // Later deliveries during the same stay then do not restart the sale; entering the trigger
    // sets the flag again.
    isPlayerSellWait = false;
    StartRoutine(FOOD_SELL, FoodSell());
}

void SalesCounter::ResumePlayer() {
    if (isPlayerSellEnter) PlayerTrigger::Restart(*this, [this] { OnPlayerAtTill(); });
}

Routine SalesCounter::FoodSell() {
    while (!CurPlayer().isAreaEnter && !HasOwnWorker()) {
        co_await WaitUntil([this] { return HasOwnWorker() || (!workerSellEnter && IsGuestReady() && CanServe()); });
        if (HasOwnWorker()) break;
        PlayerTrigger::SetPlayerWorking(true);
        co_await PlayerServe();
        PlayerTrigger::SetPlayerWorking(false);
    }
    isPlayerSellEnter = false;
}

Routine SalesCounter::WorkerSell() {
    while (true) {
        co_await WaitUntil([this] { return HasOwnWorker() && !IsTillBusy() && IsGuestReady() && CanServe(); });
        workerAnimator->SetBool(AnimHash::Work, true);
        co_await StaffServe(workerAnimator);
        workerAnimator->SetBool(AnimHash::Work, false);
    }
}
