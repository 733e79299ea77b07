#pragma once

#include "engine/core/enum.h"

// What quests, events and offers hand out. Buffs are counted in minutes, NoAds in days.
NAMED_ENUM(ERewardType, Unknown, Money, Jewel, Ticket, Token, StaffDraw1 = 8, StaffDraw2, StaffDraw3, StaffDraw4,
           Skin15 = 15, Skin16, Skin19 = 19, Skin20, Skin21, Skin22, Skin23, Skin24, Skin25, Skin26, Skin27, Skin28,
           RealTicket = 100, PlayerSpeedBuff, PlayerCapacityBuff, WorkerSpeedBuff, WorkerCapacityBuff, FastEatBuff,
           CleanBotTimePlus, NoAds = 1001, RenovationDeco = 2001);
