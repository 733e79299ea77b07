#pragma once

#include "engine/core/date_time.h"

// The quests that follow one another without end, once a star level has opened them.
namespace RollingQuestManager {

// A quest that cannot be found, or an end date beyond the calendar, lasts this long.
inline constexpr int QUEST_TEMP_DURATION = 1800;
inline constexpr const char* CURRENT_QUEST_LIST_INDEX = "CURRENT_QUEST_LIST_INDEX";
inline constexpr const char* CURRENT_QUEST_COUNT = "CURRENT_QUEST_COUNT";
inline constexpr const char* CURRENT_QUEST_END_DATE = "CURRENT_QUEST_END_DATE";

void Init();
// The current quest starts counting, and the HUD's button shows. Only the first call counts.
void Play();
// Hides the button.
void Stop();
bool IsPlaying();
// Until the current quest's end date, which ends nothing: a quest lasts until it is claimed. Zero before `Init`.
TimeSpan GetTimeSpan();
bool IsEndCurrentInst();

}  // namespace RollingQuestManager
