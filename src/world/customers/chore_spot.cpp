/*
 * Starts the player's chore on entering the trigger, and provides the shared steps for picking up
 * rubbish. Entering starts a wait for HasChore, which leaving cancels; cleaning runs as a separate
 * named routine and outlives the visit.
 */
#include "world/customers/chore_spot.h"

#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage_object_lists.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/stations/item_transfer.h"
#include "world/stations/player_trigger.h"
#include "world/zones/area.h"

namespace {

constexpr std::string_view CLEANING = "Cleaning";

}  // namespace

void ChoreSpot::OnTriggerEnter(Collider& other) {
    if (Area::IsPlayer(other)) PlayerTrigger::Restart(*this, TriggerEnter());
}

void ChoreSpot::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    // This ends the wait for a chore, not a cleaning that is under way; OnPlayerLeft then reads
    // whether one is.
    PlayerTrigger::Stop(*this);
    OnPlayerLeft();
}

Routine ChoreSpot::TriggerEnter() {
    co_await WaitUntil([this] { return HasChore(); });
    BeginChore();
}

// Workers keep off until the last cup has flown.
void ChoreSpot::OnPlayerLeft() { playerCleanEnter = IsRoutineRunning(CLEANING); }

void ChoreSpot::StartCleaning(Routine cleaning) {
    // Either a worker at the chore or a cleaning still running from an earlier visit keeps a new
    // one from starting.
    if (workerCleanEnter || IsRoutineRunning(CLEANING)) return;
    playerCleanEnter = true;
    StartRoutine(CLEANING, std::move(cleaning));
}

bool ChoreSpot::PlayerCanTakeCups() {
    const std::vector<Ref<Item>>& carried = CurPlayer().getItems;
    // The first item stands for the whole stack.
    return carried.empty() || carried.front()->itemType == ItemType::EmptyCup;
}

Routine ChoreSpot::HandCupsToPlayer(Ref<Transform> from, int count, std::function<void(int)> onTaken) {
    const Ref<Player> player = Game().curPlayer;
    TransferPace pace(count);
    // Cups in flight are not in getItems yet, so the landing height is tracked here and grows with
    // each throw.
    float height = Transfer::HeightOf(player->getItems);
    // Counts what remains: for 3 cups onTaken gets 2, 1 and 0, and for none it is not called.
    for (int left = count - 1; left >= 0; --left) {
        pace.Tick();
        const Ref<Item> cup = Pools().PopFromPool<Item>(ItemType::EmptyCup, from->Position());
        Transfer::Throw(*cup, player->itemParent->Position() + Vec::UP * player->LandingHeight(*cup, height),
                        {player, [player](Ref<Item> landed) { player->GetItem(landed); }});
        height += cup->ItemSizeY();
        Game().Objects().ItemCountInit();
        onTaken(left);
        co_await pace.Step();
    }
}
