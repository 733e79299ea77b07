#pragma once

#include "engine/core/enum.h"

// What prices and level rewards are counted in. InApp marks a price that a store purchase pays.
NAMED_ENUM(ECurrencyType, Unknown, Money, Jewel, Ticket, Money_Event, AD, StarLevel, InApp, Token);

// How a button or an offer is paid for.
NAMED_ENUM(ECostType, Unknown, Free, AD, Money, Jewel, InApp, Token);
