#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"

// The seasonal draw of real prizes, run with a partner's event server. It decides whether the event runs at all
// (switch, addresses, country, feature version), follows the server's seasons, keeps the player's entry in a file,
// counts down each season and the week of results after the last, and opens the event's screens and HUD button.
namespace RealEventManager {

inline constexpr const char* version = "1.1.0";
inline constexpr const char* BUTTON_PATH = "UI/RealEvent/RealEventButtonView";

// Whether the star levels may offer the event as an unlock.
bool IsEnableRealEvent();

Routine CheckEnableRealEvent();
Routine CheckMinVersion();
// Never ends: a look at the network each second.
Routine CheckNetwork();
Routine Init();
Routine Open(bool isCheckInit = true);
Routine OpenAtAppOpen();
void Close();
void Exit(bool isClosePopup);
void OpenButton();
void CloseButton();
void SaveToCache();
// After the app regains the focus, the event's clock is set by the server's again.
void OnApplicationFocus();
// The analytics of a season's completed quest, once per season.
void ReportSeasonComplete();

bool IsNeedUpdate();
bool IsCheckNeedUpdate();
bool EnableRealEvent();
bool IsCheckEnableRealEvent();
bool IsInit();
int CurrentSeasonId();
bool IsFirstSeason();
bool IsSeason();
bool IsLastSeasonEnd();
DateTime EndDateTime();
DateTime CurrentDateTime();
bool IsOpen();
int WaitingMinute();
int LastSeasonEndMinute();
// The countdown of the season, or of the week of results; once a second.
Event<TimeSpan>& TimeEvent();

const std::string& Email();
void SetEmail(std::string email);
int RewardTicket();
void SetRewardTicket(int count);
bool IsApply();
void SetIsApply(bool apply);
bool IsCheckLastResult();
void SetIsCheckLastResult(bool checked);

// For trying the event out: seconds between the server's re-checks, and the lengths of the result week and of the
// wait for a draw, in minutes.
void ServerCheckTimeTest(int seconds);
void LastSeasonEndMinuteTest(int minutes);
void WaitingMinuteTest(int minutes);

}  // namespace RealEventManager
