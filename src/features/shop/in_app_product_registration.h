#pragma once

#include "features/shop/product.h"

// Grants what was just bought: its money, jewels, draws, lanes and outfits, and the advantages that it switches on.
namespace InAppProductRegistration {

inline constexpr int VIP_JEWEL_COUNT = 3;
inline constexpr int LEGACY_PREMIUM_PRO_MONEY_COUNT = 5000, LEGACY_PREMIUM_PRO_JEWEL_COUNT = 25;
inline constexpr int PREMIUM_PRO_MONEY_COUNT = 0, PREMIUM_PRO_JEWEL_COUNT = 55;
inline constexpr int GROWTH_MONEY_COUNT = 10000, GROWTH_JEWEL_COUNT = 0;
inline constexpr int SPECIAL_MONEY_COUNT = 0, SPECIAL_JEWEL_COUNT = 55;
inline constexpr int AD_FREE_MONEY_COUNT = 0, AD_FREE_JEWEL_COUNT = 55;
inline constexpr int STARTER_MONEY_COUNT = 10000, STARTER_JEWEL_COUNT = 0;
inline constexpr int BOOSTER_MONEY_COUNT = 3000, BOOSTER_JEWEL_COUNT = 0;
inline constexpr int GEM_25_COUNT = 25, GEM_55_COUNT = 55, GEM_90_COUNT = 90, GEM_150_COUNT = 150;
inline constexpr int GEM_250_COUNT = 250, GEM_750_COUNT = 750, GEM_75_COUNT = 75, GEM_350_COUNT = 350;
inline constexpr int GEM_330_COUNT = 330;
inline constexpr int JUNIOR_DRAW_COUNT = 3, JUNIOR_JEWEL_COUNT = 10;
inline constexpr int SENIOR_DRAW_COUNT = 1, SENIOR_JEWEL_COUNT = 20;

// A product without a grant only enters the list of what was bought.
void ApplyProduct(EProductName productName);

// Negative amounts add nothing.
void AddGameMoney(int amount);
void AddJewel(int amount);
void AddToken(int amount);

}  // namespace InAppProductRegistration
