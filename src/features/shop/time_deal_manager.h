#pragma once

// Offers the starter pack for a few minutes once enough ads have been watched. Nothing counts the watches yet.
namespace TimeDealManager {

inline constexpr int WatchCountLimit = 20;
inline constexpr float ActiveSeconds = 300;

bool IsFirstWatch();
int WatchCount();
bool IsActive();
int PopupActiveCount();
bool Activeable();

// Nothing for a player without ads, or while a deal runs. The first watch of a run starts one at once.
void AddWatchCount();
void ActiveTimeDeal();
void DeactiveTimeDeal();

}  // namespace TimeDealManager
