// The seasons' switches, and their windows around the two days in the year in which the game first asked.
#pragma once

namespace SeasonManager {

bool SEASON_CHECK_ACTIVE();
bool SEASON_BGM_ACTIVE();
// Days before and after the day.
int DAY_CHEACK_START();
int DAY_CHEACK_END();

bool IsHalloween();
bool IsChristmas();

}  // namespace SeasonManager
