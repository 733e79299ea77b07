/*
 * Makes the pictures of money, jewels and tokens, from flat icons to heaps, sacks and chests.
 * RegisterMoneySprites adds a recipe for each MoneyId, which splits the id's spelling into style,
 * money index and size and picks the function that draws it. The piles and heaps are models built
 * from repeated pieces, shared by the stacks, sacks and chests.
 */
#include "content/pictures/treasure.h"

#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/items/currency.h"
#include "content/models/theme.h"
#include "engine/render/sprite.h"
#include "statics/storages/sprite_ids.h"

using namespace palette;

namespace {

bool IsEventMoney(int moneyIndex) { return moneyIndex == EVENT_THEME_STAGE_ID; }

// Layers are turned by -3 and 5 degrees in turn, so the wad looks stacked by hand. Notes get a
// cream band; the event's coins have none.
Model Wad(int moneyIndex, int height) {
    const Color color = MoneyColor(moneyIndex);
    const Model piece = IsEventMoney(moneyIndex)
                            ? BeachCoins(color)
                            : Model{Banknotes(Lighter(color, 0.1f)), Box({0.13f, 0.118f, 0.365f}, CREAM)};
    return Each(height, [&](int i) { return piece.Yaw(i % 2 ? 5 : -3).Up(i * MONEY_SIZE.y); });
}

// Size 0 is 2 layers, size 1 is 6 in two wads, and anything else is 15 in four, the taller ones at
// the back.
Model Pile(int moneyIndex, int size) {
    switch (size) {
        case 0: return Wad(moneyIndex, 2);
        case 1: return {Wad(moneyIndex, 4), Wad(moneyIndex, 2).At(0, 0, 0.4f)};
        default:
            return {Wad(moneyIndex, 6).At(0.35f, 0, 0), Wad(moneyIndex, 4).At(-0.35f, 0, 0),
                    Wad(moneyIndex, 3).At(0.35f, 0, 0.4f), Wad(moneyIndex, 2).At(-0.35f, 0, 0.4f)};
    }
}

// One, three or six, in rows that rise towards the back.
Model Heap(const Model& piece, int size) {
    // Each row has one piece fewer than the row below: size 2 gives 3, 2 and 1.
    return Each(size + 1, [&](int row) {
        const int count = size + 1 - row;
        return Each(count, [&](int i) {
            // Centres the row on zero: three pieces stand at -1, 0 and 1, two at -0.5 and 0.5. The
            // roll then tilts the outer ones.
            const float across = i - (count - 1) / 2.0f;
            return piece.Roll(size == 0 ? 0 : -across * 22).At(across * 0.7f, row * 0.42f, -row * 0.4f + i % 2 * 0.15f);
        });
    });
}

SpritePtr MoneySprite(std::string_view style, int moneyIndex, int size) {
    using namespace treasure;
    if (style == "Money") return Money(moneyIndex);
    // A price that cannot be paid yet keeps its stage's colour: greyed, a pink note read as the first stage's green.
    if (style == "MoneyRectDisable") return Paled(FlatMoney(moneyIndex));
    if (style == "StackMoney") return MoneyStack(moneyIndex, size);
    if (style == "MoneyPocket") return MoneySack(moneyIndex, size);
    if (style == "MoneySkill") return Badged(Money(moneyIndex), Icon("arrow_up", ORANGE));
    if (style == "GrowthOfferMoney") return MoneyChest(moneyIndex);
    if (style == "OfflineRewardMoneyStack") return MoneyStack(moneyIndex, 2);
    if (style == "OfflineMoneyInStore") return Badged(MoneyStack(moneyIndex, 1), Icon("moon", YELLOW));
    if (style == "PhoneOrderRewardMoneyStack") return MoneyStack(moneyIndex, 1);
    // "MoneyRect" ends here, and so does any style not named above.
    return FlatMoney(moneyIndex);
}

// The name is a style, a money index and perhaps a size, joined by underscores.
SpritePtr MoneySprite(const std::string& name) {
    // "MoneyPocket_1000_0" gives style MoneyPocket, index 1000 and size 0; "Money_3" has no second
    // underscore and gets size 0.
    const size_t index = name.find('_');
    const size_t size = name.find('_', index + 1);
    // The index text may still carry the size, but stoi stops at the underscore. It throws if no
    // number follows the style.
    return MoneySprite(name.substr(0, index), std::stoi(name.substr(index + 1)),
                       size == std::string::npos ? 0 : std::stoi(name.substr(size + 1)));
}

}  // namespace

namespace treasure {

SpritePtr Money(int moneyIndex) {
    return Icon(IsEventMoney(moneyIndex) ? "coin" : "note_tilted", MoneyColor(moneyIndex));
}
SpritePtr FlatMoney(int moneyIndex) { return Icon(IsEventMoney(moneyIndex) ? "coin" : "note", MoneyColor(moneyIndex)); }

SpritePtr MoneyStack(int moneyIndex, int size) {
    return ModelIcon([=] { return Pile(moneyIndex, size); }, 35);
}

SpritePtr MoneySack(int moneyIndex, int size) {
    return ModelIcon(
        [=] {
            // The largest sack is gold. Size 1 adds a wad on one side, and size 2 another on the
            // other side.
            const Model sack = Sack(size == 2 ? GOLD : SAND, MoneyColor(moneyIndex));
            return Model{sack, When(size >= 1, Wad(moneyIndex, 2).Scaled(0.8f).Yaw(30).At(0.5f, 0, 0.45f)),
                         When(size == 2, Wad(moneyIndex, 3).Scaled(0.8f).Yaw(-30).At(-0.55f, 0, 0.35f))};
        },
        18, 0);
}

SpritePtr MoneyChest(int moneyIndex) {
    // The largest pile, shrunk to fit and raised to the chest's opening.
    return ModelIcon([=] { return Model{Chest(OAK), Pile(moneyIndex, 2).Scaled(0.7f).At(0, 0.42f, -0.12f)}; });
}

SpritePtr Jewels(int size) {
    return ModelIcon([=] { return Heap(JewelModel().Yaw(22.5f), size); }, 14, 0);
}

SpritePtr JewelChest() {
    return ModelIcon([] { return Model{Chest(PURPLE), Heap(JewelModel(), 2).Scaled(0.42f).At(0, 0.42f, 0.12f)}; });
}

SpritePtr Tokens(int size) {
    return ModelIcon([=] { return Heap(TokenModel().Pitch(-20), size); }, 12, 10);
}

void RegisterMoneySprites() {
    for (MoneyId id : EnumValues<MoneyId>()) {
        // Total holds no index, so parsing its name would throw.
        if (id != MoneyId::Total) AddSprite(EnumName(id), [id] { return MoneySprite(EnumName(id)); });
    }
}

}  // namespace treasure
