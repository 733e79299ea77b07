/*
 * Forwards food-slot lookups to the game's current stage, and compares an order with a table by
 * which kinds are present, not by how many.
 */
#include "framework/gameplay/menu_helper.h"

#include "game/game_manager.h"
#include "game/singletons.h"
#include "game/stage/stage.h"

namespace Common::Helper {

ItemType GetStageItemType(EFoodType slot) { return Game().curStage->GetItemType(slot); }

EFoodType GetEFoodType(ItemType item) { return Game().curStage->GetEFoodType(item); }

EFoodTypeFlag GetEFoodTypeFlag(ItemType item) { return Game().curStage->GetEFoodTypeFlag(item); }

bool GetSameMenuKind(int burgers, int drinks, int fries, int tableBurgers, int tableDrinks, int tableFries) {
    // Counts shrink to present or absent: 3, 0, 1 matches 1, 0, 2, while two empty sides do not
    // match.
    const std::array wanted{burgers > 0, drinks > 0, fries > 0};
    return wanted == std::array{tableBurgers > 0, tableDrinks > 0, tableFries > 0} && wanted != std::array<bool, 3>{};
}

}  // namespace Common::Helper
