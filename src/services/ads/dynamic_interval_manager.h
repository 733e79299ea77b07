#pragma once

struct IntervalData;

// Times the interval interstitials by the day's schedule, and keeps the count of play days and of today's ads in a
// file.
namespace DynamicIntervalManager {

// False when the table is empty; nothing then runs. The day, the group and the wait go on the developer's screen log,
// which `useDebugLogScreen` shows or takes away.
bool Init(bool useDebugLogScreen);
void StartUpdate();
void StopUpdate();
bool IsOnUpdating();
// Holds back an interval that has run out.
bool Paused();
void SetPaused(bool paused);

// While an ad is due, until MoveNextInterval.
bool IsIntervalOver();
const IntervalData& CurrentIntervalData();
void MoveNextInterval();
// Puts the end of the running interval off to a whole interval from now.
void ResetInterval();
// An interval that has run out and waits for its ad to begin starts again, as a whole interval from now, without
// counting an ad.
void PutOffDueInterval();

// Days on which the game was played, from 1, and the ads counted today.
int Days();
int Progress();
int GroupId();
// Both give false before Init. A group that the table lacks plays by its first.
bool OverrideGroupID(int groupId);
bool RefreshGroupIDFromRemoteConfig();

}  // namespace DynamicIntervalManager
