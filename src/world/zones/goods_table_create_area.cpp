/*
 * Lists the goods table and its money area under their zone once installed, and saves once built.
 */
#include "world/zones/goods_table_create_area.h"

#include "game/stage/stage_object_lists.h"
#include "save/save_keeper.h"
#include "world/customers/amenities/goods_table.h"

Ref<GameObject> GoodsTableCreateArea::Facility() const { return createGoodsTable->gameObject; }

void GoodsTableCreateArea::Install() {
    BuildArea::Install();
    const int zone = StageZone(&StageObjects::goodsTableCreateAreas);
    // AddOnce keeps a repeated Install from listing the table twice.
    AddOnce(Game().Objects().zoneGoodsTables[zone], createGoodsTable);
    AddOnce(Game().Objects().zoneMoneyAreas[zone], createGoodsTable->moneyArea);
}

void GoodsTableCreateArea::Build() {
    BuildArea::Build();
    Game().Saves().SaveInstanceData();
}
