/*
 * Sends a stack's items to the player one at a time, each becoming his only when it lands.
 */
#include "world/stations/player_pickup.h"

#include "world/player/player.h"

bool PlayerPickup::IsItemInTheAir() const { return _lastItem && _lastItem->HasActiveParabola(); }

Routine PlayerPickup::Run(ItemList* stack, Flight fly) {
    const Ref<Player> player = Game().curPlayer;
    // Counted here because items in flight are not in his hands yet: with 3 carried and a maximum
    // of 5, two are sent, however many have landed meanwhile.
    int carried = player->ItemCount();
    float carriedHeight = Transfer::HeightOf(player->getItems);
    TransferPace pace(std::min(player->MaxCount() - carried, Transfer::Count(*stack)));
    for (; !stack->empty() && carried < player->MaxCount(); ++carried) {
        pace.Tick();
        _lastItem = Transfer::TakeTop(*stack);
        fly(*_lastItem, player->LandingHeight(*_lastItem, carriedHeight),
            {player, [player](Ref<Item> landed) { player->GetItem(landed); }});
        carriedHeight += _lastItem->ItemSizeY();
        co_await pace.Step();
    }
    _isPlayerFull = carried >= player->MaxCount();
}
