#pragma once

#include <span>

#include "content/models/people/person_look.h"
#include "content/models/theme.h"

// Who wears what. Every index is accepted: the lists wrap round.
namespace wardrobe {

inline constexpr int CUSTOMER_LOOKS = 16;
inline constexpr int PLAYER_SKINS = 42;
inline constexpr int WORKER_LEVELS = 3;

// What comes into fashion among the guests with each main stage: the guests of a stage wear its fashion and those of
// the stages before it, beside the looks of `Customer`.
struct Fashion {
    Hat hat;
    Color hatColor;
    Clothes clothes;
};
std::span<const Fashion> Fashions();

PersonLook Customer(int index);
PersonLook BeachCustomer(int index);
PersonLook VipCustomer(int index);
PersonLook Courier();
PersonLook Streamer();
PersonLook EstateAgent();

// By skin index, which is the skin's id - 1.
PersonLook PlayerSkin(int index);
// The uniform of a restaurant; `person` varies who is in it.
PersonLook Worker(const Theme& theme, int level, int person = 0);
// A collectable member of staff of grade 1 to 4.
PersonLook Staff(int grade, int index);

}  // namespace wardrobe
