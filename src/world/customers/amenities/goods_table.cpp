/*
 * Sells a souvenir to a customer: the price is drawn first, a piece from the pool then flies over,
 * and the landing callback hands it to the customer and pays the money area.
 */
#include "world/customers/amenities/goods_table.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "features/boosts/boost_state.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/amenities/goods.h"
#include "world/customers/customer.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/item_transfer.h"

namespace {

constexpr int VIP_PRICE_FACTOR = 2;

}  // namespace

// Prices rise in the same steps as orders do, with the number of tables.
int GoodsTable::DrawPrice() const {
    const Stage& stage = *Game().curStage;
    const int tables = Game().Objects().totalActiveTableCount;
    // The division drops its remainder before the multiplication, so the price rises in jumps.
    // With 7 tables, 3 tables per step and 2 orders per step, this gives 7 / 3 * 2 = 4, and the
    // drawn price is multiplied by 5. The check keeps a zero setting from dividing.
    const int steps =
        stage.orderCountPerTableCount > 0 ? tables / stage.orderCountPerTableCount * stage.orderCountPerTable : 0;
    const int base = SaturatingMultiply(Random::Range(goods.minPrice, goods.maxPrice), steps + 1);
    // PriceUp is added before the boost and is therefore boosted too.
    return CeilToInt(Game().Boosts().CurPlayerPriceUpBoost() *
                     static_cast<float>(SaturatingAdd(base, CurPlayer().PriceUp())));
}

void GoodsTable::PickupGoods(const Ref<Customer>& customer) {
    // The factor is applied to the rounded price, so 7 becomes 14 for a VIP.
    const int price = SaturatingMultiply(DrawPrice(), customer->type == ECustomerType::VIP ? VIP_PRICE_FACTOR : 1);
    const Ref<Goods> piece = Pools().PopFromPool<Goods>(goods.goodsType, itemParent->Position());
    // The captures are copies, because the callback runs after this method has returned.
    const auto handOver = [this, customer, piece, price] {
        piece->transform->SetParent(customer->itemParent);
        // The flight aims at where the customer's hands were at launch. Resetting the local pose
        // puts the piece in place even if the customer has moved since.
        piece->transform->SetLocalPose(Vec::ZERO, Euler(Vec::ZERO), Vec::ONE);
        customer->getGoods.push_back(piece);
        customer->animator->SetFloat(AnimHash::Carry, 1);
        moneyArea->AddMoneyCount(price);
    };
    piece->Parabola(customer->itemParent->Position(), Transfer::FLIGHT_SECONDS, Transfer::ARC_HEIGHT, {this, handOver});
}
