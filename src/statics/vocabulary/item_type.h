#pragma once

#include "engine/core/enum.h"

// Everything that is carried or sold. The numbers are saved, and index the item pools. Total also stands for "none".
NAMED_ENUM(ItemType, Money, EmptyCup, Zerazo1, Package1, Zerazo2, Package2, Zerazo3, Package3, Zerazo4, Package4,
           Zerazo5, Package5, Zerazo6, Package6, Zerazo7, Package7, Zerazo8, Package8, Zerazo9, Package9, Zerazo10,
           Package10, Coke1, Potato1, Hotdog, Icecream, PineappleJuice, Chicken, Package1001, Coke2, Potato2, Coke3,
           Potato3, Coke4, Potato4, Coke5, Potato5, Coke6, Potato6, Coke7, Potato7, Coke8, Potato8, Coffee1,
           ExpandStagePackage1, TakeOutPackage, Shake, Frosty, AnimalFry, Coffee2, CarrotCake, Coffee3, Icecream2,
           Coffee4, Jewel, Total);
static_assert(ToInt(ItemType::Jewel) == 54);
