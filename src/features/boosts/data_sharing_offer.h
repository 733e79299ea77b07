#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/transform.h"

// Offers jewels for the consent to data sharing: by an object on the floor a few times a day, and by a popup every few
// days. The shipped game starts neither routine; they run on the GameManager, under their own names.
namespace DataSharingOffer {

inline constexpr int BRIGHTDATA_CHECK_COUNT = 3;

Routine BrightDataAreaCheck(bool isFirst);
Routine BrightDataNextDayPopupCoroutine();
// Pays once for each installation.
void GetBrightDataReward(const Ref<Transform>& rewardTransform);

// How many objects were shown today.
int BrightdataCheckCount();
// Now, until the popup has first been due.
DateTime BrightDataLastPopupDate();
// The developer tools' shortcut to the next day's offers: the dates move a day back and today's count starts again.
void MoveDatesBackADay();

}  // namespace DataSharingOffer
