#pragma once

#include "engine/core/enum.h"

// What an event-stage quest counts.
NAMED_ENUM(EQuestConditionType, Unknown, QCN_E_SELL_1 = 1000, QCN_E_SELL_2, QCN_E_SELL_3, QCN_E_PACKAGE_SELL,
           QCN_E_CREATE_TABLE = 1100, QCN_E_PROGRESS = 1200);
NAMED_ENUM(ERealEventQuestConditionType, Unknown, RE_QCN_SELL_1 = 1000);
// Where a quest stands: not set up, counting, done, paid, or not yet counting.
NAMED_ENUM(EQuestState, Unknown, Running, Complete, Rewarded, Waiting);
NAMED_ENUM(EQuestImageType, Unknown, Zerazo, ZerazoPackage, Cola, Potato, Table, Progress, Hotdog, PineappleJuice,
           Icecream, HawaiiPackage);

NAMED_ENUM(ERollingQuestType, None, DELIVERY, STREAMER, TROUBLE_CALL, TROUBLE_SLEEP, VIP, Total);
NAMED_ENUM(ERollingQuestTier, Tier1 = 1, Tier2, Tier3, Total);
