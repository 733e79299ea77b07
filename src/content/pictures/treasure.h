#pragma once

#include "engine/render/assets.h"

// Pictures of money, jewels and tokens. A size runs from 0, a handful, to 2, a hoard.
namespace treasure {

SpritePtr Money(int moneyIndex);
SpritePtr FlatMoney(int moneyIndex);
SpritePtr MoneyStack(int moneyIndex, int size);
SpritePtr MoneySack(int moneyIndex, int size);
SpritePtr MoneyChest(int moneyIndex);
SpritePtr Jewels(int size);
SpritePtr JewelChest();
SpritePtr Tokens(int size);

// Adds every `MoneyId` under its name.
void RegisterMoneySprites();

}  // namespace treasure
