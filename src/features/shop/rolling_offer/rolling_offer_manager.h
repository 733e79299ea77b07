#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace Statics {
struct RollingOfferData;
}

// A chain of offers that is open for a period and then closed for a cool-down, for as long as the feature is on. Its
// instants are UTC, from the event clock.
namespace RollingOfferManager {

inline constexpr int DEFAULT_OPEN_MINUTES = 2880, DEFAULT_CLOSE_MINUTES = 90;
inline constexpr const char* GROUP_KEY = "RollingOffer_Group";
inline constexpr const char* ORDER_KEY = "RollingOffer_Order";
inline constexpr const char* OPENED_DATE_KEY = "RollingOffer_Opened_Date";
inline constexpr const char* CLOSED_DATE_KEY = "RollingOffer_Closed_Date";

// On with "AB_RO_ACT" 1, and only when a period has a length: a cycle of no length would never rest.
bool RollingOfferActive();
void Init();
// Brings the HUD and the countdowns in line with the two dates.
void TimeCheck();
// Whether the chain has a cell left.
bool RollingOfferOpenEnable();

int CurGroup();
int CurOrder();
// Each is stored as it is set.
void SetCurGroup(int group);
void SetCurOrder(int order);
// When the open period and the cool-down end.
DateTime OpenedDate();
DateTime ClosedDate();
// These are in minutes.
int OpenTime();
int CloseTime();
// A cell's rewards, given at once.
void GrantCell(const Statics::RollingOfferData& cell);
// Its rewards, and the chain moved on past it, to its group's next cell or the next group's first, and stored.
void ClaimCell(const Statics::RollingOfferData& cell);
// What the purchase of a paid cell carries, so that a purchase that the game did not grant before it stopped is known
// for what it was.
std::string BoughtCellPayload(int offerId);
std::optional<int> BoughtCellOf(std::string_view payload);
// Such a purchase at the next launch: claimed where the chain still stands on the cell, else only its rewards given.
// False for a cell that the table no longer has.
bool GrantBoughtCell(int offerId);
// A new open period from now, with the chain back at its start. 0 or less ends the period now.
void OpenTimerReset(int minutes);
void CloseTimerReset(int minutes);

}  // namespace RollingOfferManager
