/*
 * Turns the skin and decoration bonuses into yes-or-no counts: a skin bonus of 3 still gives 1, a
 * missing decoration manager gives 0. The product count passes unchanged.
 */
#include "world/zones/bonus_workers.h"

#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "world/player/skins/skin_manager.h"

BonusWorkers BonusWorkers::Current() {
    const Ref<DecorationManager> decorations = Singletons::decorationManager();
    return {.fromSkins = Skins().Bonus(ESkinAbilityType::StaffMore) >= 1,
            .fromDecoration = decorations && decorations->ApplyDecorationStats(EDecorationAbilityType::StaffMore) > 0,
            .fromProducts = Game().Purchases().productWorkerCount};
}
