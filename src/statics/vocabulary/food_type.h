#pragma once

#include "engine/core/enum.h"

// A stage's six food slots: three in each zone.
NAMED_ENUM(EFoodType, None = -1, Type1, Type2, Type3, Type4, Type5, Type6, Total);

// The slots as bits.
NAMED_ENUM(EFoodTypeFlag, None = 0, Type1 = 1, Type2 = 2, Type3 = 4, Type4 = 8, Type5 = 16, Type6 = 32);

namespace Statics {

// The kinds of food that a table can put into a slot. Zerazo is each stage's own signature dish.
NAMED_ENUM(EFoodType, None, Zerazo, Coke, Potato, Hotdog, Icecream, Chicken, PineappleJuice, CheeseZerazo, Shake,
           CheeseFry, Whopper, Sprite, NugetKing, Coffee1, Frosty, AnimalFry, Coffee2, CarrotCake, Coffee3, Icecream2,
           Coffee4);

}  // namespace Statics
