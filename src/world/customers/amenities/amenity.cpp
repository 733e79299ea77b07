/*
 * Picks a free spot at random from the states a subclass reports, and turns a rate passed by the
 * caller into money for the money area.
 */
#include "world/customers/amenities/amenity.h"

#include "features/boosts/boost_state.h"
#include "features/shop/decoration_manager.h"
#include "game/stage/stage.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"

int Amenity::UseableIndex() const {
    int free = 0, spent = 0;
    for (int spot = 0; spot < SpotCount(); ++spot) {
        free += IsFree(spot);
        spent += IsSpent(spot);
    }
    // With no spots at all, 0 equals 0 and the answer is ALL_SPENT.
    if (free == 0) return spent == SpotCount() ? ALL_SPENT : NONE_FREE;

    // The draw has to stay below free, or the loop would run past the last spot. It is lowered at
    // free spots alone, as the || stops early at the others. With spot 0 taken, 1 and 2 free and a
    // draw of 1, the loop passes 0, uses up the draw at 1 and stops at 2.
    int skipped = Random::Range(0, free), spot = 0;
    while (!IsFree(spot) || skipped-- > 0) ++spot;
    return spot;
}

void Amenity::Charge(float priceRate, bool withDecorationBonus) const {
    const Ref<DecorationManager>& decorations = Singletons::decorationManager();
    const float decorationBonus = withDecorationBonus && decorations
                                      ? decorations->ApplyDecorationStats(EDecorationAbilityType::SinglePriceUp)
                                      : 0;
    const int itemPrice = Game().curStage->customerCoffeeOrder[0].itemPrice;

    // The decoration bonus scales the item price alone, while the flat bonuses are added after it.
    // A price of 10 with a PriceUp of 2 and no other bonus makes 12 units, which at rate 3 and
    // boost 1 costs 36.
    int units = SaturatingMultiply(itemPrice, Saturate(decorationBonus + 1.0L));
    units = SaturatingAdd(units, CurPlayer().PriceUp());
    units = SaturatingAdd(units, Saturate(Skins().Bonus(ESkinAbilityType::SinglePriceUp)));
    moneyArea->AddMoneyCount(
        CeilToInt(priceRate * static_cast<float>(std::max(units, 1)) * Game().Boosts().CurPlayerPriceUpBoost()));
}
