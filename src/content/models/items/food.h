#pragma once

#include "content/kit/model.h"

// Dishes and drinks, each about half a unit wide. items.h says which item kind shows which.
namespace food {

Model Burger();
Model Pizza();
Model Pancakes();
Model Croissant();
Model Macaron();
Model Donut(Color icing);
Model Pie();
Model Cupcake();
Model CarrotCake();
Model Hotdog();
Model Fries(Color carton);
Model LoadedFries();
Model Drumstick();
Model SoftIce();
Model Sundae();

Model Soda(Color cup);
Model CoffeeToGo();
Model Milkshake(Color flavour);
Model MilkCoffee();
Model IcedCoffee();
Model Tea();
Model PineappleDrink();

}  // namespace food
