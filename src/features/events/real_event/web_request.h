#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/scene/routine.h"

NAMED_ENUM(ECountryType, NONE = -1, US = 1);
NAMED_ENUM(EEventCheckCodeType, CONNECT_ERROR = -1, NONE = 0, SUCCESS = 200, FAIL = 1001);
NAMED_ENUM(EEntryCodeType, CONNECT_ERROR = -1, NONE = 0, SUCCESS = 200, NOT_FOUND_EMAIL = 1002, NOT_FOUND_ROUND = 1003,
           NOT_FOUND_USER = 1004, ROUND_NOT_YET = 1005, ROUND_ENDED = 1006, ROUND_DATA_EXIST = 1008,
           EVENT_ALREADY_REWARDED = 1010);
NAMED_ENUM(EResultCodeType, CONNECT_ERROR = -1, NONE = 0, SUCCESS = 200, NOT_FOUND_EMAIL = 1002, NOT_FOUND_ROUND = 1003,
           NOT_FOUND_USER = 1004, ROUND_NOT_YET = 1005, ROUND_ANNOUNCE_WAIT = 1007, ROUND_DATA_NOT_EXIST = 1009);

// The client of the two outside services of the real-prize event: the geolocation service, which says whether the
// player is in the United States, and the partner's event server, which runs the seasons, takes entries and reports
// the draw. Each routine sends one request and leaves its outcome in the fields below for its caller to read. Their
// addresses are the remote values "RE_GEO_HOST", "RE_HOST" and "RE_HOST_DEV"; an empty one sends nothing.
namespace WebRequest {

inline constexpr const char *COUNTRY_PATH = "/country", *EVENT_STATUS_PATH = "/fort/events/get",
                            *ENTRY_PATH = "/fort/events/target-register", *RESULT_PATH = "/fort/events/target-checker";

// Whether the addresses that the event needs are set.
bool HasAddresses();

Routine RequestCurrentCountry();
Routine RequestCurrentEventStatus();
Routine RequestEntry(std::string email);
Routine RequestEntryResult(int seasonId, std::string email, bool isShowLog = true);
// A toast: the text of a known error name, nothing for a pending draw, anything else as it is.
void ShowMessage(std::string_view message);

bool IsCheckCountryType();
ECountryType CountryCode();
EEventCheckCodeType EventInProgressCode();
EEntryCodeType EntryCode();
EResultCodeType EntryResultCode();
// Of the latest good event status: the running season's number from 1, its dates and the server's clock.
int Rounds();
DateTime StartDate();
DateTime EndDate();
DateTime ServerTime();
// "PASS" for a winner.
const std::string& ResultStatus();

// For developer builds only: the development server, and the United States without asking.
void SetUseDevServer(bool use);
void SetForceUSACountry(bool force);

}  // namespace WebRequest
