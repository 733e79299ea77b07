#pragma once

#include "content/kit/model.h"
#include "framework/gameplay/money_color.h"

// Money as it lies in the world, and the treasures that reward pictures show.

// One piece of a money pile. A pile's layer is two of them across and four deep.
inline constexpr Vec3 MONEY_SIZE{0.68f, 0.12f, 0.38f};
Model Banknotes(Color color);
Model BeachCoins(Color color);
// A whole layer of a pile. The plainer form of notes is one block, with the bundles and their bands painted on top.
Model BanknoteLayer(Color color);
Model CoinLayer(Color color);

// These are about one unit large.
Model JewelModel();
Model TokenModel();
Model Sack(Color cloth, Color emblem);
Model Chest(Color wood);
Model GiftBox(Color paper, Color ribbon);
// Its lid tipped off, and light within.
Model OpenGiftBox(Color paper, Color ribbon);
