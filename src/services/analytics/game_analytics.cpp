/*
 * Passes the service's creation call to NotBuiltYet, under its qualified name.
 */
#include "services/analytics/game_analytics.h"

#include "engine/core/log.h"

void GameAnalytics::EnsureCreated() { NotBuiltYet("GameAnalytics::EnsureCreated"); }
